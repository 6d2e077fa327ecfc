/*
 * Runs a random sequence of editor operations on one flow and verifies that the undo history
 * reproduces every state it passed through. A run starts from a generated or loaded flow, pushes
 * steps on a QUndoStack, and records the flow's serialized text under the stack index after each
 * push. It then undoes everything, redoes everything and wanders at random through the history,
 * comparing texts at each stop. All choices come from one generator shared by reference, so adding
 * or reordering a draw changes what a given seed does. Failures come back as text, and an empty
 * string means success.
 */
#include "EditSequence.h"

#include "ActionCode.h"
#include "CanvasDocument.h"
#include "CaptionLinesCommand.h"
#include "ConnectCommand.h"
#include "DeleteBlocksCommand.h"
#include "DeleteLinesCommand.h"
#include "DocumentContext.h"
#include "EditBlockCommand.h"
#include "FlowBuilder.h"
#include "FlowFileReader.h"
#include "FlowFileWriter.h"
#include "FlowTidy.h"
#include "InsertBlocksCommand.h"
#include "MoveBlocksCommand.h"
#include "RecolorBlockCommand.h"
#include "ResizeBlockCommand.h"
#include "ShapeCode.h"
#include "TidyLayout.h"
#include "TidyUpCommand.h"
#include "cBlock.h"
#include "cLine.h"

#include <QHash>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

// What the editor's Paste and Duplicate move a copy by.
constexpr double kPasteOffset = 20;

// The operations, each as the editor makes it (see the main window's and
// the canvas modes' handlers, and CanvasTidy for Tidy Up).
enum class Operation {
    Place,
    MoveSeveral,
    Resize,
    Recolor,
    EditBlock,
    Connect,
    Caption,
    DeleteLines,
    DeleteBlocks,
    Copy,
    Paste,
    Duplicate,
    TidyUp,
    Count
};

const char* const kOperationNames[] = {"place",   "move",      "resize",       "recolour",      "edit",
                                       "connect", "caption",   "delete lines", "delete blocks", "copy",
                                       "paste",   "duplicate", "tidy up"};
static_assert(std::size(kOperationNames) == std::size_t(Operation::Count));

// Parameters of every kind the dialogs let through: names, numbers, texts
// with commas, quotes, line breaks and letters beyond ASCII.
const char* const kTexts[] = {"x",
                              "n",
                              "Hello, world",
                              "a\r\nb",
                              "\xc3\x84\xc3\xb6\xc3\xbc \xe2\x82\xac",
                              "\"quoted\"",
                              "1e5",
                              "",
                              "  spaced  ",
                              "PARAM",
                              "t[2]",
                              "-3.5"};

// Used for generated connections and for the Caption step. "yes" differs from "YES" for the
// Connect step, whose comparison respects case.
const char* const kCaptions[] = {"", "YES", "NO", "yes", "loop"};

// The generator and the log belong to the caller and must outlive the run. The clipboard is the
// run's own copy, so what it copies does not reach the next run.
class EditRun {
public:
    EditRun(std::mt19937& random, QStringList& log, QByteArray clipboard)
        : m_random(random), m_log(log), m_clipboard(std::move(clipboard))
    {
    }

    bool load(const QString& path) { return m_doc.load_FILE(path); }
    void generate();
    QString check(int operations);
    int steps() const { return int(m_stack.count()); }

private:
    // The remainder keeps the result in 0 to count - 1. A count of zero or less gives 0 without
    // drawing, so callers that index a list must first make sure it is not empty.
    int pick(int count) { return count <= 0 ? 0 : int(m_random() % unsigned(count)); }
    // With 50, the draws 0 to 49 count as yes.
    bool chance(int percent) { return pick(100) < percent; }
    QString text() { return QString::fromUtf8(kTexts[pick(int(std::size(kTexts)))]); }
    QByteArray saved() const { return FlowFileWriter::serialize(m_doc); }
    QStringList tags() const;
    QStringList someTags(int most);
    BlockAction randomAction();
    void push(QUndoCommand* step);
    void operate(Operation op);
    void insertText(const QByteArray& text, const QString& name);
    void tidyUp();
    QList<FlowPieces::Line> linesBetween(const QString& a, const QString& b) const;
    QString compare(const char* what, const QByteArray& expected) const;

    std::mt19937& m_random;
    QStringList& m_log;
    // Declared before the reference to its document and before the stack. Members are destroyed in
    // reverse order, so the stack deletes its commands while the document they refer to still
    // exists.
    CanvasDocument m_canvas;
    DocumentContext& m_doc = m_canvas.doc;
    QUndoStack m_stack;
    QByteArray m_clipboard;
    // The text the flow had when the history stood at each index.
    QHash<int, QByteArray> m_seen;
    // Raised for a new gesture and reused to continue the last one. Moves and resizes share the
    // counter.
    int m_gesture = 0;
};

QStringList EditRun::tags() const
{
    QStringList all;
    for (const auto& block : m_doc.theBlockCollection)
        all << block->TagID();
    return all;
}

// Shuffles the identifiers and keeps the first few, so none is picked twice. With most = 4 and
// three blocks, pick(3) gives 0 to 2 and the result holds 1 to 3.
QStringList EditRun::someTags(int most)
{
    QStringList all = tags();
    std::shuffle(all.begin(), all.end(), m_random);
    return all.mid(0, 1 + pick(std::min<int>(most, int(all.size()))));
}

BlockAction EditRun::randomAction()
{
    // Adding 1 gives the codes from 1 up to and including Stop, so 0 is never drawn.
    const ActionCode code = ActionCode(1 + pick(int(ActionCode::Stop)));
    // Braces evaluate their contents from left to right, so the three texts are drawn in parameter
    // order.
    return {actionText(code), text(), text(), text()};
}

// Builds the start flow directly through the builder and the edits, not through the stack, so the
// history begins empty and undo can go no further back than this flow.
void EditRun::generate()
{
    static const qint16 kShapes[] = {ShapeCode::Rectangle,     ShapeCode::Ellipse, ShapeCode::Circle,
                                     ShapeCode::Parallelogram, ShapeCode::Diamond, ShapeCode::Hexagon};
    FlowBuilder flow(m_doc);
    const int blocks = 1 + pick(12);
    for (int i = 0; i < blocks; ++i) {
        const auto block = flow.block(kShapes[pick(int(std::size(kShapes)))], float(pick(600)),
                                      float(pick(800)), qint16(30 + pick(150)), qint16(20 + pick(60)));
        if (block)
            m_doc.edits.setBlockAction(*block, randomAction());
    }
    const QStringList all = tags();
    // Makes 0 to 2 * blocks - 1 attempts, for example at most 9 for 5 blocks. An attempt is spent
    // even when the pair is already connected, so dense flows end up with fewer connections.
    for (int i = pick(2 * blocks); i > 0; --i) {
        const QString from = all[pick(int(all.size()))];
        const QString to = all[pick(int(all.size()))];
        const QString caption = QString::fromUtf8(kCaptions[pick(int(std::size(kCaptions)))]);
        // Only a repeat in the same direction is skipped; a connection back from the other block
        // is allowed, which gives the Caption and Delete steps pairs to act on.
        if (!m_doc.theLineCollection.connects(from, to))
            flow.connect(from, to, caption);
    }
}

// Collects the connections between two blocks in either direction. The position counts every
// connection passed, matching or not, starting at 1, because the commands address connections by
// their place in the collection.
QList<FlowPieces::Line> EditRun::linesBetween(const QString& a, const QString& b) const
{
    QList<FlowPieces::Line> found;
    int position = 0;
    for (const auto& line : m_doc.theLineCollection) {
        ++position;
        if ((line->sFrom() == a && line->sTo() == b) || (line->sFrom() == b && line->sTo() == a))
            found.append({position, {line->sFrom(), line->sTo(), line->sCaption(), 0}});
    }
    return found;
}

void EditRun::push(QUndoCommand* step)
{
    // The stack runs the step's redo() at once and may delete the step before returning, when it
    // merges into the last one or proves to change nothing. A caller that goes on using its
    // pointer, as Place does, depends on the step being kept.
    m_stack.push(step);
    // Keyed by the index after the push. A merged step leaves the index alone, so its text
    // replaces the earlier one, as the history now stops only there. If a merge cancels a step,
    // the index drops by one and the entry left above it is out of reach until a later push
    // rewrites it.
    m_seen[int(m_stack.index())] = saved();
}

// Shared by Paste and Duplicate, which both go through the text format. Text that does not parse
// or holds no block pushes nothing.
void EditRun::insertText(const QByteArray& text, const QString& name)
{
    const FlowFileData data = FlowFileReader::parse(text);
    if (!data.error.isEmpty() || data.blocks.isEmpty())
        return;
    QPointF offset(kPasteOffset, kPasteOffset);
    if (chance(50)) {
        // Pasted at a point of the canvas: the copy's top left corner goes there.
        float left = data.blocks.first().left;
        float top = data.blocks.first().top;
        for (const FlowBlockRecord& r : data.blocks) {
            left = std::min(left, r.left);
            top = std::min(top, r.top);
        }
        // The offset takes the copy's corner to the chosen point. With blocks at (100, 50) and
        // (40, 90) the corner is (40, 50), and a target of (300, 200) gives (260, 150), so the
        // blocks keep their distances.
        offset = QPointF(pick(700), pick(900)) - QPointF(left, top);
    }
    push(new InsertBlocksCommand(m_doc, name, FlowPieces::addedTo(m_doc, data, offset)));
}

void EditRun::operate(Operation op)
{
    DocumentEdits& edits = m_doc.edits;
    const QStringList all = tags();
    // Must not be called on a flow without blocks; the return below rules that out. It looks up
    // identifiers read at the start of the operation, so it is also not for use after blocks have
    // been removed.
    const auto anyBlock = [&]() { return m_doc.theBlockCollection.findByTag(all[pick(int(all.size()))]); };
    // Place and Paste can work on an empty flow, which is how a sequence recovers after deleting
    // every block.
    const bool needsBlocks = op != Operation::Place && op != Operation::Paste;
    if (needsBlocks && all.isEmpty())
        return;
    switch (op) {
    case Operation::Place: {
        FlowBlockRecord r;
        r.tagId = m_doc.theBlockCollection.getFreeTagID();
        r.shape = qint16(pick(2) ? ShapeCode::Rectangle : ShapeCode::Diamond);
        r.left = float(pick(700));
        r.top = float(pick(900));
        r.width = 70;
        r.height = 30;
        FlowPieces pieces;
        pieces.blocks.append({m_doc.theBlockCollection.Count() + 1, r});
        // The push puts the block down, and its dialog fills it where it
        // stands; the step keeps it as filled.
        auto* step = new InsertBlocksCommand(m_doc, QStringLiteral("Place Block"), pieces);
        push(step);
        const auto block = m_doc.theBlockCollection.findByTag(r.tagId);
        if (!block)
            return;
        edits.setBlockAction(*block, randomAction());
        step->keepBlocksAsTheyStand();
        // The push recorded the text before the dialog's part, so the entry for this index has to
        // be written again or the random walk would expect an unfilled block.
        m_seen[int(m_stack.index())] = saved();
        return;
    }
    case Operation::MoveSeveral: {
        // Each direction gets a whole number from -60 to 60.
        const QPointF by(pick(121) - 60, pick(121) - 60);
        const bool drag = chance(50);
        // Arrow keys held down: the steps of one gesture merge.
        const int gesture = drag || chance(50) ? ++m_gesture : m_gesture;
        QList<MoveBlocksCommand::Move> moves;
        for (const QString& tag : someTags(4)) {
            const auto block = m_doc.theBlockCollection.findByTag(tag);
            const QPointF from(block->shapeLeft(), block->shapeTop());
            // Blocks stop at the left and top edges: from x = 30 a move by -45 ends at 0, not -15.
            // Each block is limited by itself, so a group can change its arrangement at an edge.
            const QPointF to(std::max(0.0, from.x() + by.x()), std::max(0.0, from.y() + by.y()));
            moves.append({tag, from, to});
        }
        // The push then sets the same positions once more. That does no harm because a move holds
        // absolute start and end points and not a distance.
        if (drag) {
            // A drag moves the blocks under the pointer before its step.
            for (const auto& move : moves)
                edits.setBlockPosition(*m_doc.theBlockCollection.findByTag(move.tag), float(move.to.x()),
                                       float(move.to.y()));
        }
        push(new MoveBlocksCommand(m_doc, moves, gesture));
        return;
    }
    case Operation::Resize: {
        const auto block = anyBlock();
        const QSize from(block->shapeWidth(), block->shapeHeight());
        const QSize to(20 + pick(200), 20 + pick(100));
        // The Size window resizes the block, then the step is pushed; its
        // steps on one block merge.
        edits.setBlockSize(*block, qint16(to.width()), qint16(to.height()));
        // Read back from the block, so the step records the size the block really has and not the
        // one asked for. The old size had to be taken before the change.
        const QSize after(block->shapeWidth(), block->shapeHeight());
        push(
            new ResizeBlockCommand(m_doc, block->TagID(), from, after, chance(50) ? ++m_gesture : m_gesture));
        return;
    }
    case Operation::Recolor: {
        const auto block = anyBlock();
        const ColorRole role = ColorRole(pick(3));
        // Reads the block afresh at each call, so the same function gives the colour before and
        // after the change.
        const auto colour = [&]() {
            return role == ColorRole::Back     ? block->BGColor()
                   : role == ColorRole::Border ? block->BorderColor()
                                               : block->TextColor();
        };
        const qint32 before = colour();
        // The chooser stores the colour; its OK counts as a change.
        edits.setBlockColor(*block, role, chance(20) ? before : qint32(m_random() & 0xffffff));
        push(new RecolorBlockCommand(m_doc, block->TagID(), role, before, colour()));
        return;
    }
    case Operation::EditBlock: {
        const auto block = anyBlock();
        const ActionCode code = actionCodeOf(block->zAction);
        if (code == ActionCode::Intersection || code == ActionCode::Stop)
            return; // "… can not be edited!"
        // Taken before the dialog's change is applied, as the step is pushed only afterwards and
        // could no longer find the old state.
        const EditBlockCommand::State before = EditBlockCommand::stateOf(*block);
        BlockAction action = randomAction();
        if (chance(70))
            action.zAction = block->zAction; // the dialog of the block's own kind
        edits.setBlockAction(*block, action);
        push(new EditBlockCommand(m_doc, block->TagID(), before, EditBlockCommand::stateOf(*block)));
        return;
    }
    case Operation::Connect: {
        const auto from = anyBlock();
        const auto to = anyBlock();
        // Looks at this direction only, so two blocks can be connected both ways.
        if (from == to || m_doc.theLineCollection.connects(from->TagID(), to->TagID()))
            return; // "Already connected!"
        QString caption;
        if (hasConditionPrefix(from->zAction)) {
            // Out of a junction the first connection is YES, every later one NO.
            caption = QStringLiteral("YES");
            for (const auto& line : m_doc.theLineCollection)
                if (line->sFrom() == from->TagID() && line->sCaption() == QLatin1String("YES"))
                    caption = QStringLiteral("NO");
        }
        push(new ConnectCommand(m_doc, m_doc.theLineCollection.Count() + 1,
                                {from->TagID(), to->TagID(), caption, 0}));
        return;
    }
    case Operation::Caption:
    case Operation::DeleteLines: {
        QString a;
        QString b;
        const int count = m_doc.theLineCollection.Count();
        // Mostly takes the ends of an existing connection. The other draws pick any two blocks,
        // perhaps the same one twice or an unconnected pair, so steps with nothing to act on are
        // tried too.
        if (count > 0 && chance(90)) {
            int position = pick(count);
            for (const auto& line : m_doc.theLineCollection) {
                // Compares first and counts down afterwards: a drawn position of 2 passes two
                // connections and stops at the third.
                if (position-- == 0) {
                    a = line->sFrom();
                    b = line->sTo();
                    break;
                }
            }
        } else {
            a = anyBlock()->TagID();
            b = anyBlock()->TagID();
        }
        const QList<FlowPieces::Line> lines = linesBetween(a, b);
        if (op == Operation::DeleteLines) {
            push(new DeleteLinesCommand(m_doc, lines));
            return;
        }
        const QString written = QString::fromUtf8(kCaptions[pick(int(std::size(kCaptions)))]);
        // The two lists run in parallel: the caption at each place is the old one of the
        // connection at the same place.
        QList<int> positions;
        QStringList before;
        for (const FlowPieces::Line& line : lines) {
            positions << line.position;
            before << line.record.caption;
        }
        push(new CaptionLinesCommand(m_doc, positions, before, written));
        return;
    }
    case Operation::DeleteBlocks:
        push(new DeleteBlocksCommand(m_doc, QStringLiteral("Delete Blocks"),
                                     FlowPieces::of(m_doc, someTags(3))));
        return;
    case Operation::Copy:
        // Changes only the run's clipboard and pushes no step, so the history and the recorded
        // texts stay as they are.
        m_clipboard = FlowFileWriter::serialize(FlowPieces::of(m_doc, someTags(4), true).data());
        return;
    case Operation::Paste:
        insertText(m_clipboard, QStringLiteral("Paste"));
        return;
    case Operation::Duplicate:
        // Bypasses the clipboard, so a later Paste still inserts what was last copied.
        insertText(FlowFileWriter::serialize(FlowPieces::of(m_doc, someTags(4), true).data()),
                   QStringLiteral("Duplicate"));
        return;
    case Operation::TidyUp:
        tidyUp();
        return;
    case Operation::Count:
        return;
    }
}

// Tidy Up of the whole flow, or of a selection of several blocks, which is
// laid out by itself and keeps its top left corner on the grid.
void EditRun::tidyUp()
{
    // Drawn as often as the other operations, a layout in its own process
    // each time would make the suite's sequences slow; one in five keeps
    // about one Tidy Up in every sequence.
    if (!chance(20))
        return;
    const QStringList tags = chance(50) ? this->tags() : someTags(6);
    // A selection means more than one block but not all of them. In a flow of 8, three chosen
    // blocks count as a selection, while one or all eight do not.
    const bool onlySelected = tags.size() > 1 && tags.size() < m_doc.theBlockCollection.Count();
    const FlowFileData before = FlowPieces::of(m_doc, tags, true).data();
    // The layout works on a copy, so the document stays unchanged until the push, and if the
    // layout reports an error there is nothing to take back. The step is then derived from the two
    // versions.
    FlowFileData after = before;
    if (!FlowTidy::tidy(after, m_doc.metrics).isEmpty())
        return;
    push(new TidyUpCommand(m_doc, TidyUpCommand::between(before, after, onlySelected, TidyLayout::kGrid)));
}

// Gives an empty string when the texts agree, otherwise a message that quotes the first differing
// line from both.
QString EditRun::compare(const char* what, const QByteArray& expected) const
{
    const QByteArray now = saved();
    if (now == expected)
        return QString();
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = now.split('\n');
    qsizetype line = 0;
    // Stops at the end of the shorter text at the latest. With two equal lines in front, line ends
    // as 2 and is reported as 3.
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    // value() gives an empty line where one text has already ended. The two quoted lines are
    // filled in by a single arg() call, so a percent sign followed by a digit in the flow's text
    // is not taken for a placeholder.
    return QStringLiteral("%1: the text differs from line %2: expected \"%3\", saved \"%4\"")
        .arg(QString::fromUtf8(what))
        .arg(line + 1)
        .arg(QString::fromUtf8(a.value(line).trimmed()), QString::fromUtf8(b.value(line).trimmed()));
}

QString EditRun::check(int operations)
{
    const QByteArray start = saved();
    // Index 0 is reached without a push, so its text has to be recorded here for the walk to
    // compare with.
    m_seen[0] = start;
    for (int i = 0; i < operations; ++i) {
        const auto op = Operation(pick(int(Operation::Count)));
        m_log << QString::fromUtf8(kOperationNames[int(op)]);
        operate(op);
        // A push always leaves the stack at its newest step, and no operation undoes anything, so
        // the two numbers must agree.
        if (m_stack.index() != m_stack.count())
            return QStringLiteral("operation %1 (%2) left the history short of its end")
                .arg(i + 1)
                .arg(m_log.back());
    }
    const QByteArray end = saved();
    if (!FlowFileReader::parse(end).error.isEmpty())
        return QStringLiteral("the edited flow's text does not read back");
    const int top = int(m_stack.count());

    // Goes all the way back first, comparing only at the end. Steps in between are compared by the
    // random walk.
    while (m_stack.canUndo())
        m_stack.undo();
    if (QString failure = compare("after undoing every step", start); !failure.isEmpty())
        return failure;
    while (m_stack.canRedo())
        m_stack.redo();
    if (QString failure = compare("after redoing every step", end); !failure.isEmpty())
        return failure;

    for (int i = 0; i < operations; ++i) {
        // At either end of the history only one direction is open; elsewhere a coin decides, and
        // only then is a number drawn. After the full redo the walk starts at the newest step, so
        // its first move is an undo, for example from 3 to 2.
        const bool undo = m_stack.canUndo() && (!m_stack.canRedo() || chance(50));
        if (undo)
            m_stack.undo();
        else if (m_stack.canRedo())
            m_stack.redo();
        const int index = int(m_stack.index());
        const QByteArray what = QStringLiteral("%1 to step %2 of %3 (random walk move %4)")
                                    .arg(undo ? QLatin1String("undo") : QLatin1String("redo"))
                                    .arg(index)
                                    .arg(top)
                                    .arg(i + 1)
                                    .toUtf8();
        // Each stop is compared with the text recorded when the history was first there, so a step
        // that fails only when approached from one side is found as well.
        if (QString failure = compare(what.constData(), m_seen.value(index)); !failure.isEmpty())
            return failure;
    }
    return QString();
}

} // namespace

// The seed is used once, here. The generator lives on in the object, so a second run goes on
// drawing where the first stopped and does not repeat it.
EditSequence::EditSequence(unsigned seed, QString startFlow, QByteArray clipboard)
    : m_random(seed), m_startFlow(std::move(startFlow)), m_clipboard(std::move(clipboard))
{
}

QString EditSequence::run(int operations)
{
    m_log.clear();
    // The log is passed by reference, so after a failure it still lists the operations in order up
    // to the last one tried, including those that pushed no step.
    EditRun run(m_random, m_log, m_clipboard);
    if (m_startFlow.isEmpty())
        run.generate();
    else if (!run.load(m_startFlow))
        return QStringLiteral("cannot load ") + m_startFlow;
    const QString failure = run.check(operations);
    // Read before the run, and the stack with it, goes out of scope. It is the count of steps left
    // in the history, which can be lower than the number of operations because of merges and
    // operations without effect.
    m_steps = run.steps();
    return failure;
}
