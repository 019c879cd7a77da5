// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+N: a small dialog chooses the level, the generator makes a puzzle of it on a worker
// thread, and the puzzle is handed to the window on the GUI thread. A puzzle that takes longer
// than half a second shows a progress dialog whose "Annuleren" stops the generator.

#include <QDialog>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "generator/Generator.h"

class QButtonGroup;
class QProgressDialog;
class QSettings;

// Where the last level chosen is kept, as its Dutch name.
inline constexpr const char* LevelSettingsKey = "nieuwe-puzzel/niveau";

// The level dialog: the five levels as radio buttons, "OK" (the default: Enter takes it) and
// "Annuleren". It starts on the level stored in settings ("gemiddeld" when there is none) and
// stores the level accepted.
class TLevelDialog : public QDialog {
    Q_OBJECT
public:
    TLevelDialog(std::unique_ptr<QSettings> settings, QWidget* parent);
    ~TLevelDialog() override;
    TLevel Level() const;

private:
    std::unique_ptr<QSettings> settings_;
    QButtonGroup* levels_ = nullptr;
};

class TNewPuzzle : public QObject {
    Q_OBJECT
public:
    using TSettingsMaker = std::function<std::unique_ptr<QSettings>()>;
    using TTakeOver = std::function<void(const TSolverDigits& givens, TLevel level)>;

    /* window: the dialogs' parent; takeOver runs on the GUI thread with each finished puzzle. */
    TNewPuzzle(QWidget* window, TSettingsMaker settings, TTakeOver takeOver);
    // Stops a puzzle under way and waits for its thread.
    ~TNewPuzzle() override;

    // Opens the level dialog (window-modal, returns at once); nothing while a puzzle is under
    // way or the dialog is open.
    void Start();
    bool Busy() const { return dialog_ || watcher_.isRunning(); }

    // The seed of the next puzzle; the clock unless a test sets it.
    std::function<std::uint64_t()> NextSeed;
    // The generator, run on the worker thread; GeneratePuzzle unless a test sets another.
    std::function<std::optional<TGenerated>(TLevel, std::uint64_t, const TGeneratorOptions&)> Generator =
        GeneratePuzzle;

private:
    void Generate(TLevel level);
    void Finished();

    QWidget* window_;
    TSettingsMaker settings_;
    TTakeOver takeOver_;
    QPointer<TLevelDialog> dialog_;
    QFutureWatcher<std::optional<TGenerated>> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QProgressDialog* progress_ = nullptr;
    TLevel level_ = lvEasy;
};
