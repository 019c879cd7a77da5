// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NewPuzzle.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <limits>

namespace {

constexpr int ProgressDelay = 500;  // ms before a puzzle under way shows its progress dialog

const QString DialogTitle = QStringLiteral("nieuwe puzzel");

}  // namespace

TLevelDialog::TLevelDialog(std::unique_ptr<QSettings> settings, QWidget* parent)
    : QDialog(parent), settings_(std::move(settings))
{
    setWindowTitle(DialogTitle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("kies het niveau:"), this));
    levels_ = new QButtonGroup(this);
    const std::optional<TLevel> stored =
        LevelFromName(settings_->value(QLatin1String(LevelSettingsKey)).toString().toStdString());
    const TLevel chosen = stored.value_or(lvMedium);
    for (int l = lvEasy; l <= lvExtreme; ++l) {
        auto* button = new QRadioButton(QString::fromStdString(LevelName(static_cast<TLevel>(l))), this);
        levels_->addButton(button, l);
        layout->addWidget(button);
        if (l == chosen) {
            button->setChecked(true);
            button->setFocus();
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] {
        settings_->setValue(QLatin1String(LevelSettingsKey), QString::fromStdString(LevelName(Level())));
        settings_->sync();
    });
}

TLevelDialog::~TLevelDialog() = default;

TLevel TLevelDialog::Level() const
{
    return static_cast<TLevel>(levels_->checkedId());
}

TNewPuzzle::TNewPuzzle(QWidget* window) : QObject(window), window_(window)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TNewPuzzle::Finished);
}

TNewPuzzle::~TNewPuzzle()
{
    if (cancel_)
        cancel_->store(true);
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void TNewPuzzle::Start()
{
    if (Busy())
        return;
    auto settings = settingsFile_.isEmpty() ? std::make_unique<QSettings>()
                                            : std::make_unique<QSettings>(settingsFile_, QSettings::IniFormat);
    dialog_ = new TLevelDialog(std::move(settings), window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this, dialog = dialog_.data()] { Generate(dialog->Level()); });
    dialog_->open();
}

// The generator gets its own copy of everything it reads: the level, the seed and the flag.
void TNewPuzzle::Generate(TLevel level)
{
    level_ = level;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    watcher_.setFuture(QtConcurrent::run([generator = generator_, level, seed, cancel = cancel_] {
        TGeneratorOptions options;
        options.cancel = cancel.get();
        return generator(level, seed, options);
    }));
    QTimer::singleShot(ProgressDelay, this, [this, cancel = cancel_] {
        if (!watcher_.isRunning() || cancel != cancel_)
            return;
        progress_ = new QProgressDialog(QStringLiteral("puzzel maken: ") + QString::fromStdString(LevelName(level_)),
                                        QStringLiteral("Annuleren"), 0, 0, window_);
        progress_->setWindowTitle(DialogTitle);
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, [cancel] { cancel->store(true); });
        progress_->show();
    });
}

void TNewPuzzle::Finished()
{
    const bool cancelled = cancel_ && cancel_->load();
    if (progress_) {
        progress_->disconnect(this);
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    const std::optional<TGenerated> made = watcher_.result();
    if (made && !cancelled)
        emit PuzzleMade(made->givens, level_);
}
