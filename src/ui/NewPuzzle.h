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
    using TGenerator = std::function<std::optional<TGenerated>(TLevel, std::uint64_t, const TGeneratorOptions&)>;

    /* window: the dialogs' parent */
    explicit TNewPuzzle(QWidget* window);
    // Stops a puzzle under way and waits for its thread.
    ~TNewPuzzle() override;

    // Opens the level dialog (window-modal, returns at once); nothing while a puzzle is under
    // way or the dialog is open.
    void Start();
    bool Busy() const { return dialog_ || watcher_.isRunning(); }

    // The settings file the last level is kept in, in INI format; empty (the start) for the
    // user's own settings (organisation and application name, set at start).
    void SetSettingsFile(const QString& file) { settingsFile_ = file; }
    // The generator, run on the worker thread with the level, a seed from the clock and the
    // cancel flag; GeneratePuzzle unless a test sets another.
    void SetGenerator(TGenerator generator) { generator_ = std::move(generator); }

signals:
    // A puzzle was made and not cancelled; on the GUI thread.
    void PuzzleMade(const TSolverDigits& givens, TLevel level);

private:
    void Generate(TLevel level);
    void Finished();

    QWidget* window_;
    QString settingsFile_;
    TGenerator generator_ = GeneratePuzzle;
    QPointer<TLevelDialog> dialog_;
    QFutureWatcher<std::optional<TGenerated>> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QProgressDialog* progress_ = nullptr;
    TLevel level_ = lvEasy;
};
