/*
 * Ties the open flow's collections to a canvas and a message sink, either of which may be absent.
 * Link errors from both collections end in ShowMessage, which drops the text when there is no
 * sink. A selected widget leads to its block through the widget's tag.
 */
#include "DocumentContext.h"

#include "IDocumentHost.h"
#include "IMessageSink.h"
#include "IShapeWidget.h"
#include "TextHelpers.h"

#include <QCoreApplication>
#include <QObject>

DocumentContext::DocumentContext() : theBlockCollection(*this), theLineCollection(*this), edits(*this)
{
    // Both collections report through the message window, in the editor and
    // in the no-GUI mode alike.
    QObject::connect(&theBlockCollection, &Block_Collection::linkError,
                     [this](const QString& text) { ShowMessage(text); });
    QObject::connect(&theLineCollection, &Line_Collection::linkError,
                     [this](const QString& text) { ShowMessage(text); });
}

DocumentContext::~DocumentContext() = default;

void DocumentContext::setHost(IDocumentHost* newHost)
{
    host = newHost;
    bLoadGUI = newHost != nullptr;
}

void DocumentContext::ShowMessage(const QString& text) const
{
    if (messages)
        messages->ShowMessage(text);
}

Block_Collection::BlockPtr DocumentContext::blockAtWidget(int index) const
{
    if (index < 0 || !host)
        return nullptr;
    const IShapeWidget* widget = host->shapeWidget(index);
    if (!widget)
        return nullptr;
    return theBlockCollection.Item(widget->tag());
}

Block_Collection::BlockPtr DocumentContext::currentBlock() const
{
    return blockAtWidget(selectedIndex);
}

void DocumentContext::setTitle(const QString& text)
{
    title = text;
    if (host)
        host->setTitle(text);
}

void DocumentContext::emptyDocument()
{
    if (host)
        host->destroyWidgets();
    shapeCount = 0;
    theBlockCollection.clear();
    lineCount = 0;
    theLineCollection.clear();
    // Stays invalid until a build succeeds, so a flow that loads only in part never carries its
    // file's identity.
    m_loadedIdentity = FileIdentity();
    m_unseen = false;
    // loadUnseen compares this count before and after a load to tell a missing file from a flow
    // that failed once the document was emptied.
    ++loadGeneration;
}

void DocumentContext::reportLoadError(const QString& path, const QString& why)
{
    ShowMessage(QCoreApplication::translate("DocumentContext", "Error loading: ") + path +
                QLatin1String(kCrLf) + why);
    // The blocks built before the error stay in the collection, but they are no changes to save.
    noteModified(false);
}
