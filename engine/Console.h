#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QTimer>

#include <array>

class IConsoleSurface;

// The console's line buffer and input line. As a model it lists the 37
// buffered entries; drawing goes through an optional surface (the console
// window). Without a surface nothing is drawn and the buffer scrolls only
// when it is full.
class Console : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kLines = 37;
    static constexpr int kInputInterval = 220; // ms, the caret's blink

    explicit Console(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The surface is not owned; nullptr detaches it.
    void setSurface(IConsoleSurface* surface);
    IConsoleSurface* surface() const { return m_surface; }

    void clearScreen();
    void printLine(const QString& text, bool noNewLine = false);

    // inputLine in two halves, so that the caller can wait in between:
    // begin makes the input pending, end finishes the line (drawn without
    // caret, entered into the buffer) and returns the typed text.
    void beginInputLine(const QString& prompt);
    QString endInputLine();
    bool inputPending() const { return m_inputPending; }
    // Ends a pending input as Stop does; endInputLine still finishes it.
    void cancelInput();

    // A typed character: 13 Enter, 8 Backspace, anything else is appended
    // while an input is pending.
    void processKey(int keyCode);
    // Several typed characters at once (pasted text, a line from a pipe).
    void typeText(const QString& text);
    void inputTimerTick();

    void ScrollIfNeeded();
    void DrawInputLine();

    QString line(int index) const;
    int linesUsed() const { return m_linesUsed; }
    QString inputPrompt() const { return m_inputPrompt; }
    QString inputText() const { return m_inputText; }
    QString caretChar() const { return m_caretChar; }
    QString lastInputLine() const { return m_lastInputLine; }
    // True while lineCompleted reports the finished input line.
    bool isCompletingInput() const { return m_completingInput; }

signals:
    // Every entry that a print with a new line or an input completes.
    void lineCompleted(const QString& text);
    void inputPendingChanged(bool pending);

private:
    void setInputPending(bool pending);
    void draw(const QString& text, bool newLine);
    void rowChanged(int row);

    std::array<QString, kLines> m_lines;
    int m_linesUsed = 0;
    IConsoleSurface* m_surface = nullptr;
    double m_x = 0;
    double m_y = 0;
    double m_inputLeft = 0;
    double m_inputTop = 0;
    QString m_inputPrompt;
    QString m_inputText;
    QString m_caretChar;
    QString m_lastInputLine;
    bool m_inputPending = false;
    bool m_completingInput = false;
    QTimer m_inputTimer;
};
