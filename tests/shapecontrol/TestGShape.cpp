/*
 * Supplies main(), which runs the slots of TestGShape under a QApplication.
 */
#include "TestGShape.h"

#include <QTest>

QTEST_MAIN(TestGShape)
