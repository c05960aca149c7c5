// The plate on show saved, copied or printed: the three entries of the plate's context menu,
// with their keys. They are off while a question is open: the plate behind a question is the
// answer.
#pragma once

#include <QList>
#include <QObject>

#include "print/plateprint.h"

class PlateState;
class PlateView;
class QAction;
class QWidget;

class OutputController : public QObject {
    Q_OBJECT

public:
    // The dialogs open over `window`, whose keys the entries take.
    OutputController(QWidget *window, PlateState *state, PlateView *view);

    // Save, copy and print, in the menu's order.
    QList<QAction *> actions() const { return {m_save, m_copy, m_print}; }

    // Asks where and in which format, then saves.
    void save();
    // The plate as the window shows it, on the clipboard.
    void copy();
    // Qt's print dialog, then the page.
    void print();
    // The plate on show as the files and the page draw it.
    plateprint::Plate shownPlate() const;

private:
    QWidget *m_window;
    PlateState *m_state;
    PlateView *m_view;
    QAction *m_save, *m_copy, *m_print;
};
