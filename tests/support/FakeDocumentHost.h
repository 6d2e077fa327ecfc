/*
 * Stands in for the editor's canvas: the document asks the host for widgets by index, sets values
 * on them through the interfaces, and a test reads the same values back through the concrete
 * types. The host owns the widgets in two maps, one for blocks and one for connections, until
 * destroyWidgets() empties both. Routing writes a connection's geometry into its line widgets,
 * from where line() returns it.
 */
#pragma once

#include "IDocumentHost.h"
#include "ILineWidgets.h"
#include "IShapeWidget.h"

#include <QMap>
#include <QStringList>

#include <memory>

// Widgets that only remember what was set on them, so that the document's
// editor-side behaviour can be tested without a display.
class FakeShapeWidget : public IShapeWidget {
public:
    explicit FakeShapeWidget(int index) : m_index(index) {}
    int index() const override { return m_index; }
    float left() const override { return m_left; }
    void setLeft(float v) override { m_left = v; }
    float top() const override { return m_top; }
    void setTop(float v) override { m_top = v; }
    float width() const override { return m_width; }
    void setWidth(float v) override { m_width = v; }
    float height() const override { return m_height; }
    void setHeight(float v) override { m_height = v; }
    qint16 shape() const override { return m_shape; }
    void setShape(qint16 v) override { m_shape = v; }
    qint32 bgColor() const override { return m_bg; }
    void setBgColor(qint32 v) override { m_bg = v; }
    qint32 borderColor() const override { return m_border; }
    void setBorderColor(qint32 v) override { m_border = v; }
    qint32 textColor() const override { return m_text; }
    void setTextColor(qint32 v) override { m_text = v; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString& v) override { m_caption = v; }
    QString captionUp() const override { return m_captionUp; }
    void setCaptionUp(const QString& v) override { m_captionUp = v; }
    bool isShown() const override { return m_shown; }
    void setShown(bool v) override { m_shown = v; }
    QString tag() const override { return m_tag; }
    void setTag(const QString& v) override { m_tag = v; }
    // No stacking order is kept, so raising a block leaves nothing to check.
    void bringToFront() override {}
    void repaintBlock() override { ++repaints; }

    // Counts the repaint requests, since nothing is drawn.
    int repaints = 0;

private:
    int m_index;
    // A new widget copies the editor's template: white, black outline.
    float m_left = 0, m_top = 0, m_width = 70, m_height = 30;
    qint16 m_shape = 0;
    qint32 m_bg = 16777215, m_border = 0, m_text = 0;
    QString m_caption, m_captionUp, m_tag;
    // A new block stays hidden until setShown(true).
    bool m_shown = false;
};

// The fields are public so that a test can read them, or set a geometry, directly.
class FakeLineWidgets : public ILineWidgets {
public:
    explicit FakeLineWidgets(int index) : m_index(index) {}
    int index() const override { return m_index; }
    void setLabelText(const QString& text) override { labelText = text; }
    void setLabelShown(bool shown) override { labelShown = shown; }
    // Eight pixels a character, as FixedMetrics measures by default: a caption of 5 characters is
    // 40 wide and 16 high.
    QSizeF labelSize() const override { return QSizeF(labelText.size() * 8.0, 16.0); }
    void moveLabel(double left, double top) override { labelPos = QPointF(left, top); }
    void labelToFront() override {}
    void setLineShown(bool shown) override { lineShown = shown; }
    // Takes the label away too. setLabelShown() can bring the label back, but no method here sets
    // decorationsShown to true again.
    void hideDecorations() override
    {
        labelShown = false;
        decorationsShown = false;
    }
    QLineF line() const override { return geometry; }

    QString labelText;
    bool labelShown = false;
    bool lineShown = false;
    bool decorationsShown = true;
    QPointF labelPos;
    QLineF geometry;

private:
    int m_index;
};

class DocumentContext;

// Holds the context by reference, so the context must outlive the host; CanvasDocument declares
// its document before its host for that order.
class FakeDocumentHost : public IDocumentHost {
public:
    explicit FakeDocumentHost(DocumentContext& context) : m_context(context) {}
    IShapeWidget* createShapeWidget(int index) override;
    IShapeWidget* shapeWidget(int index) const override;
    ILineWidgets* createLineWidgets(int index) override;
    void destroyWidgets() override;
    bool routeLine(cLine& line) override;
    void hideSelector() override { selectorShown = false; }
    void setTitle(const QString& title) override { titles << title; }

    // These two return the fake types, not the interfaces, and nullptr for an index that has no
    // widget.
    FakeShapeWidget* shape(int index) const { return shapes.value(index).get(); }
    FakeLineWidgets* lineWidgets(int index) const { return lines.value(index).get(); }

    // Shared pointers because QMap copies its values, which a unique_ptr would not allow.
    QMap<int, std::shared_ptr<FakeShapeWidget>> shapes;
    QMap<int, std::shared_ptr<FakeLineWidgets>> lines;
    QStringList titles;
    // Starts true so that a call to hideSelector() shows as a change.
    bool selectorShown = true;
    // Counts successful routeLine() calls; destroyWidgets() does not set it back.
    int routed = 0;

private:
    DocumentContext& m_context;
};
