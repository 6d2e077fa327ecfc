/*
 * Builds a flow from a seed in two passes: first the blocks, then the lines, which need the
 * finished list because a NO line may point at a later block.
 */
#include "RandomFlow.h"

#include <QRandomGenerator>

FlowFileData randomFlow(quint32 seed, int blocks)
{
    QRandomGenerator random(seed);
    FlowFileData flow;
    // Start and Stop need a block each, so a smaller request still gives two.
    const int count = qMax(2, blocks);
    for (int i = 0; i < count; ++i) {
        FlowBlockRecord block;
        block.tagId = QStringLiteral("id%1").arg(i + 1);
        // About one inner block in four becomes a junction; the ends never do, and draw no number
        // here.
        const bool junction = i > 0 && i < count - 1 && random.bounded(4) == 0;
        block.action = i == 0           ? QStringLiteral("START")
                       : i == count - 1 ? QStringLiteral("STOP")
                       : junction       ? QStringLiteral("IF_LESS")
                                        : QStringLiteral("ADD");
        block.shape = i == 0 || i == count - 1 ? 2 : junction ? 92 : 0;
        block.param1 = QStringLiteral("i");
        block.param2 = QString::number(random.bounded(100));
        block.param3 = junction ? QString() : QStringLiteral("i");
        block.left = float(random.bounded(600));
        block.top = float(random.bounded(600));
        block.width = qint16(40 + random.bounded(100));
        block.height = qint16(30 + random.bounded(30));
        block.bgColor = 16777215;
        flow.blocks.append(block);
    }
    for (int i = 0; i + 1 < count; ++i) {
        const QString from = flow.blocks[i].tagId;
        if (flow.blocks[i].action != QLatin1String("IF_LESS")) {
            flow.lines.append({from, flow.blocks[i + 1].tagId, QString()});
            continue;
        }
        flow.lines.append({from, flow.blocks[i + 1].tagId, QStringLiteral("YES")});
        // The target lies between 1 and count - 1, so NO never returns to START: with 5 blocks it
        // is index 1 to 4, the junction itself included.
        const int target = int(random.bounded(count - 1)) + 1;
        flow.lines.append({from, flow.blocks[target].tagId, QStringLiteral("NO")});
    }
    return flow;
}
