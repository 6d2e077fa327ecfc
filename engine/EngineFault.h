#pragma once

#include <QString>

#include <stdexcept>

// A failure inside a step that no action handles itself (an arithmetic fault,
// a database error). Thrown and caught inside the engine only: the step's
// catch-all turns it into a message and ends the run.
class EngineFault : public std::runtime_error {
public:
    EngineFault(const QString& component, const QString& description, int number);

    QString component() const { return m_component; }
    QString description() const { return m_description; }
    int number() const { return m_number; }

    // The faults of number arithmetic, numbered as the classic runtime did.
    static EngineFault divisionByZero();
    static EngineFault overflow();
    static EngineFault invalidOperation();
    // A text longer than a value may be.
    static EngineFault outOfStringSpace();

private:
    QString m_component;
    QString m_description;
    int m_number = 0;
};
