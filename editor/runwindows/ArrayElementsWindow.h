#pragma once

#include "GridWindow.h"

class ArrayElementsModel;
class VariableStore;

// The elements of one array, listed: a window the Variables window opens
// when an array's value is double-clicked. It follows the run as the
// Variables window does.
class ArrayElementsWindow : public GridWindow {
    Q_OBJECT
public:
    ArrayElementsWindow(const VariableStore& store, const QString& name, QWidget* owner = nullptr);

    const QString& arrayName() const;
    ArrayElementsModel& model() const { return *m_model; }

protected:
    void refresh() override;

private:
    // Takes the model over as its child.
    ArrayElementsWindow(ArrayElementsModel* model, QWidget* owner);

    ArrayElementsModel* m_model = nullptr;
};
