// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "generator/Generator.h"

namespace {

const char* const HelpText =
    "Gebruik: zifferon [optie...] [--] [puzzel.sdk]\n"
    "         zifferon --stappen [puzzel.sdk]\n"
    "         zifferon --beoordeel\n"
    "\n"
    "Zifferon: sudoku's invoeren en stap voor stap oplossen.\n"
    "\n"
    "Argument:\n"
    "  puzzel.sdk     een puzzelbestand dat bij de start wordt geopend\n"
    "\n"
    "Opties:\n"
    "  -h, --help     deze uitleg tonen\n"
    "  -v, --version  de naam en de versie tonen\n"
    "  --stappen      zonder venster: de stappen die de puzzel oplossen, een per\n"
    "                 regel, en dan het bord als regel van 81 tekens (. is leeg);\n"
    "                 zonder bestand leest zifferon een regel van 81 tekens van de\n"
    "                 standaardinvoer (cijfers, . of 0 voor een leeg vakje)\n"
    "  --beoordeel    zonder venster: voor elke puzzelregel van de standaardinvoer\n"
    "                 de puzzel, het niveau, de score en de moeilijkste techniek\n"
    "                 (niveaus: makkelijk, gemiddeld, moeilijk, zeer moeilijk,\n"
    "                 extreem), gescheiden door tabs\n"
    "  --             einde van de opties: wat volgt is een bestandsnaam,\n"
    "                 ook als die met een streepje begint\n"
    "\n"
    "Puzzels maken, zonder venster:\n"
    "  --genereer NIVEAU  nieuwe puzzels van dit niveau tonen, elk als een regel\n"
    "                     van 81 tekens (. is een leeg vak); NIVEAU is makkelijk,\n"
    "                     gemiddeld, moeilijk, \"zeer moeilijk\" of extreem\n"
    "  --aantal N         zoveel puzzels (standaard 1)\n"
    "  --zaad S           startgetal van het toeval: hetzelfde getal geeft\n"
    "                     dezelfde puzzels\n"
    "\n"
    "Verder kent zifferon de algemene opties van Qt, zoals -platform en -style.\n"
    "\n"
    "Afsluitcode: 0 bij gewoon gebruik, 2 bij een fout in de opdrachtregel.\n"
    "Bij --stappen: 0 opgelost, 1 de stappen lopen vast, 2 geen puzzel gelezen,\n"
    "3 de puzzel heeft geen of meer dan één oplossing. Bij --beoordeel: 0 als\n"
    "elke regel beoordeeld is, anders 1.\n";

// The options every Qt program understands; QApplication reads and removes them.
struct TQtOption {
    const char* name;
    bool takesValue;
};
constexpr TQtOption QtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false}, {"widgetcount", false}};

// "--name=value", "-name" -> "name".
QString OptionName(const QString& argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

bool TakesValue(const QString& name)
{
    for (const TQtOption& option : QtOptions)
        if (name == QLatin1String(option.name))
            return option.takesValue;
    return false;
}

// The argument as the user typed it that names the option `name`.
QString TypedOption(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (arguments[i].startsWith(QLatin1Char('-')) && OptionName(arguments[i]) == name)
            return arguments[i];
    return QLatin1Char('-') + name;
}

TCommandLine Error(const QString& text)
{
    TCommandLine result;
    result.action = caError;
    result.output = QStringLiteral("zifferon: %1; zie zifferon --help\n").arg(text).toStdString();
    return result;
}

// Why the parser refused the arguments, in one Dutch line.
TCommandLine ParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.unknownOptionNames().isEmpty())
        return Error(QStringLiteral("onbekende optie \"%1\"").arg(TypedOption(arguments, parser.unknownOptionNames().first())));
    // A missing or unexpected value: the parser names the option between quotes.
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    if (open < 0 || close <= open)
        return Error(QStringLiteral("ongeldige opdrachtregel"));
    const QString typed = text.mid(open + 1, close - open - 1);
    const QString name = OptionName(typed);
    const bool ownValue = name == QLatin1String("genereer") || name == QLatin1String("aantal") || name == QLatin1String("zaad");
    return Error(TakesValue(name) || ownValue ? QStringLiteral("optie \"%1\" mist een waarde").arg(typed)
                                               : QStringLiteral("optie \"%1\" neemt geen waarde").arg(typed));
}

// "--genereer NIVEAU [--aantal N] [--zaad S]", with nothing else beside them.
TCommandLine GenerateCommand(const QCommandLineParser& parser, const QCommandLineOption& generate,
                             const QCommandLineOption& count, const QCommandLineOption& seed)
{
    if (!parser.isSet(generate))
        return Error(QStringLiteral("--aantal en --zaad horen bij --genereer"));
    if (!parser.positionalArguments().isEmpty())
        return Error(QStringLiteral("--genereer opent geen bestand"));
    TCommandLine result;
    result.action = caGenerate;
    const QString levelName = parser.value(generate);
    const std::optional<TLevel> level = LevelFromName(levelName.toStdString());
    if (!level)
        return Error(QStringLiteral("onbekend niveau \"%1\"; kies makkelijk, gemiddeld, moeilijk, "
                                    "\"zeer moeilijk\" of extreem").arg(levelName));
    result.level = *level;
    if (parser.isSet(count)) {
        bool ok = false;
        result.count = parser.value(count).toInt(&ok);
        if (!ok || result.count < 1)
            return Error(QStringLiteral("ongeldig aantal \"%1\"").arg(parser.value(count)));
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        result.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return Error(QStringLiteral("ongeldig zaad \"%1\"").arg(parser.value(seed)));
    }
    return result;
}

// --stappen with at most one file, or --beoordeel alone; the file's bytes as they came.
TCommandLine LadderMode(bool steps, bool rate, int argc, const char* const* argv, const QStringList& arguments)
{
    if (steps && rate)
        return Error(QStringLiteral("--stappen en --beoordeel gaan niet samen"));
    TCommandLine result;
    result.action = steps ? caSteps : caRate;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-')))
            result.file = argv[i];
    }
    if (rate && !result.file.empty())
        return Error(QStringLiteral("--beoordeel leest de puzzels van de standaardinvoer, niet uit een bestand"));
    return result;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& version)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-platform" is one option, as Qt itself reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption steps(QStringLiteral("stappen"));
    const QCommandLineOption rate(QStringLiteral("beoordeel"));
    parser.addOption(help);
    parser.addOption(showVersion);
    parser.addOption(steps);
    parser.addOption(rate);
    for (const TQtOption& qtOption : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("waarde"));
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("puzzel.sdk"), QString());
    const QCommandLineOption generate(QStringLiteral("genereer"), QString(), QStringLiteral("niveau"));
    const QCommandLineOption count(QStringLiteral("aantal"), QString(), QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("zaad"), QString(), QStringLiteral("s"));
    parser.addOptions({generate, count, seed});

    if (!parser.parse(arguments))
        return ParseError(parser, arguments);
    TCommandLine result;
    if (parser.isSet(help)) {
        result.action = caHelp;
        result.output = HelpText;
        return result;
    }
    if (parser.isSet(showVersion)) {
        result.action = caVersion;
        result.output = "zifferon " + version + "\n";
        return result;
    }
    if (parser.isSet(generate) || parser.isSet(count) || parser.isSet(seed))
        return GenerateCommand(parser, generate, count, seed);
    if (parser.positionalArguments().size() > 1)
        return Error(QStringLiteral("meer dan één bestand; geef er hoogstens één"));
    if (parser.isSet(steps) || parser.isSet(rate))
        return LadderMode(parser.isSet(steps), parser.isSet(rate), argc, argv, arguments);

    // The parser has decided what is an option, an option's value and the file; walk the
    // arguments the same way to find the file's index, and take its bytes from argv as they
    // came, so that a name in any encoding reaches the file system unchanged.
    result.qtArguments.push_back(0);
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            result.file = argv[i];
        } else {
            result.qtArguments.push_back(i);
            const QString name = OptionName(argument);
            if (TakesValue(name) && !argument.contains(QLatin1Char('=')) && i + 1 < argc)
                result.qtArguments.push_back(++i);
        }
    }
    return result;
}

void WriteGeneratedPuzzles(const TCommandLine& commandLine, std::uint64_t clockSeed, std::ostream& out)
{
    const std::uint64_t first = commandLine.seed.value_or(clockSeed);
    for (int i = 0; i < commandLine.count; ++i) {
        const std::optional<TGenerated> made = GeneratePuzzle(commandLine.level, first + static_cast<std::uint64_t>(i));
        if (made)
            out << PuzzleLine(made->givens) << '\n' << std::flush;
    }
}
