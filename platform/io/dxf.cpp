/*
 * Flattens the model space of a DXF text, with its blocks, into painter paths. parseRecords()
 * turns the lines into records, and the Reader's constructor sorts these into model entities,
 * blocks and hidden layers. draw() then walks the model and follows inserts into their blocks,
 * handing down a transform and a depth. All drawing is charged to one work counter, and a file
 * that exceeds it raises. A Reader is good for one draw(), which moves the result out.
 */
#include "platform/io/dxf.h"

#include "platform/core/errors.h"
#include "platform/io/dxf_entity.h"
#include "platform/io/files.h"

#include <QRegularExpression>
#include <QSet>
#include <QTransform>

#include <map>

namespace zumis {
namespace {

using dxf::Entity;

// Blocks that insert each other can make a file of a few lines into billions of shapes.
constexpr int deepestNesting = 24;
// Depth alone is no bound: blocks that each insert the next ten times reach a billion copies at
// the ninth level. The same number limits the records of a file.
constexpr qint64 mostWork = 3'000'000;

// Code 0 starts a record and gives its type; other pairs join the latest record. Only EOF ends the
// text properly, so a file cut short raises, as does one with too many records.
std::vector<Entity> parseRecords(const QString& text) {
    std::vector<Entity> records;
    int code = 0;
    bool isCodeLine = false; // codes and values take turns
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        isCodeLine = !isCodeLine;
        if (isCodeLine) {
            bool isNumber = false;
            code = line.trimmed().toInt(&isNumber);
            if (!isNumber)
                dxf::damaged();
            continue;
        }
        const QString value = line.trimmed().toString();
        if (code == 0 && value == "EOF")
            return records;
        if (code == 0)
            records.push_back({value, {}});
        else if (!records.empty())
            records.back().groups.emplace_back(code, value);
        if (records.size() > mostWork)
            break;
    }
    dxf::damaged();
}

/// An old-style polyline has its corners in records of their own; it takes them in.
void addVertex(Entity& polyline, const Entity& vertex) {
    constexpr int splineFrame = 16, meshFace = 128;
    if (vertex.whole(70) & (splineFrame | meshFace))
        return;
    // The order of the groups is kept, because the outline assigns a bulge (42) to the corner (10)
    // before it.
    for (const auto& group : vertex.groups)
        if (group.first == 10 || group.first == 20 || group.first == 42)
            polyline.groups.push_back(group);
}

class Reader {
public:
    explicit Reader(std::vector<Entity> records) {
        std::vector<Entity>* target = nullptr;
        for (Entity& record : records) {
            // The end markers carry no such name and so clear the target. The target may point
            // into blocks_, since a std::map does not move its elements when others are added.
            if (record.type == "SECTION" || record.type == "ENDSEC" || record.type == "ENDBLK")
                target = record.text(2) == "ENTITIES" ? &model_ : nullptr;
            else if (record.type == "BLOCK")
                target = &(blocks_[record.text(2).toUpper()] = {record.point(10), {}}).entities;
            else if (record.type == "LAYER" &&
                     (record.whole(62) < 0 || record.whole(70) & 1)) // off or frozen
                hiddenLayers_ << record.text(2).toUpper();
            else if (target)
                collect(*target, std::move(record));
        }
    }

    Drawing draw() {
        drawAll(model_, {}, 0);
        if (drawing_.shapes.empty())
            throw Error("DXF 圖檔沒有可顯示的圖形");
        return std::move(drawing_);
    }

private:
    // The base is the point of the block that lands on the insertion point.
    struct Block {
        QPointF base;
        std::vector<Entity> entities;
    };

    static void collect(std::vector<Entity>& entities, Entity record) {
        // Left in, it would be read as a first corner, since vertices are added under the same
        // codes.
        if (record.type == "POLYLINE") // its own point is no corner
            std::erase_if(record.groups, [](auto& group) { return group.first == 10 || group.first == 20; });
        if (record.type != "VERTEX")
            entities.push_back(std::move(record));
        else if (!entities.empty())
            addVertex(entities.back(), record);
    }

    void spend(qint64 work) {
        if ((work_ += work) > mostWork)
            throw Error("DXF 圖檔太複雜，無法顯示");
    }

    // Layer names compare without case. Hiding an insert also hides all that its block would draw.
    bool isHidden(const Entity& entity) const {
        const bool onPaper = entity.whole(67) == 1;
        const bool invisible = entity.whole(60) == 1 || (entity.type == "ATTRIB" && entity.whole(70) & 1);
        return onPaper || invisible || hiddenLayers_.contains(entity.text(8).toUpper());
    }

    void drawAll(const std::vector<Entity>& entities, const QTransform& toWorld, int depth) {
        if (depth > deepestNesting)
            dxf::damaged();
        for (const Entity& entity : entities) {
            // Charged before the visibility test, because copies of hidden entities cost time too.
            spend(1 + qint64(entity.groups.size()) / 8);
            if (!isHidden(entity))
                drawOne(entity, ownPlane(entity) * toWorld, depth);
        }
    }

    /// A flat entity that was mirrored is stored as seen from behind.
    static QTransform ownPlane(const Entity& entity) {
        // ELLIPSE is absent because its outline takes the sign of code 230 into account itself.
        static const QStringList flat{"ARC",   "CIRCLE", "LWPOLYLINE", "POLYLINE",
                                      "SOLID", "TEXT",   "ATTRIB",     "INSERT"};
        return QTransform::fromScale(entity.number(230, 1) < 0 && flat.contains(entity.type) ? -1 : 1, 1);
    }

    // Texts cost 100 extra units. A type that has no outline gives an empty path, which add()
    // drops.
    void drawOne(const Entity& entity, const QTransform& toWorld, int depth) {
        if (entity.type == "INSERT" || entity.type == "DIMENSION")
            drawBlock(entity, toWorld, depth + 1);
        else if (entity.type == "TEXT" || entity.type == "MTEXT" || entity.type == "ATTRIB")
            add(toWorld.map(dxf::lettersOf(entity)), true, 100);
        else
            add(toWorld.map(dxf::outlineOf(entity)), entity.type == "SOLID", 0);
    }

    void drawBlock(const Entity& entity, const QTransform& toWorld, int depth) {
        const auto found = blocks_.find(entity.text(2).toUpper());
        if (found == blocks_.end())
            return;
        const Block& block = found->second;
        if (entity.type == "DIMENSION") // its block is already in place
            return drawAll(block.entities, toWorld, depth);
        // whole() limits each factor to a billion, so the product fits into 64 bits. Missing or
        // non-positive counts become 1.
        const qint64 columns = std::max(entity.whole(70), 1);
        const qint64 copies = columns * std::max(entity.whole(71), 1);
        for (qint64 copy = 0; copy < copies; ++copy) {
            // Each copy costs something even when the block is empty, so a huge array of nothing
            // also stops.
            spend(1 + qint64(entity.groups.size()) / 8);
            QTransform place = toWorld;
            // The calls act on a point in reverse: the base is subtracted, then come scale, grid
            // offset, rotation and insertion point. The grid thus turns with the insert but is not
            // scaled.
            place.translate(entity.number(10), entity.number(20)).rotate(entity.number(50));
            // With 3 columns, copy 4 lands in column 1 of row 1, both counted from zero.
            const auto column = copy % columns, row = copy / columns;
            place.translate(double(column) * entity.number(44), double(row) * entity.number(45));
            place.scale(entity.number(41, 1), entity.number(42, 1))
                .translate(-block.base.x(), -block.base.y());
            drawAll(block.entities, place, depth);
        }
    }

    void add(const QPainterPath& path, bool filled, int extraWork) {
        spend(path.elementCount() + extraWork);
        // Nested scales can enlarge coordinates that were valid in the file. The negated
        // comparison also catches NaN.
        for (int i = 0; i < path.elementCount(); ++i)
            if (!(QPointF(path.elementAt(i)).manhattanLength() < 1e15))
                dxf::damaged();
        if (!path.isEmpty())
            drawing_.shapes.push_back({path, filled});
    }

    std::vector<Entity> model_;
    std::map<QString, Block> blocks_;
    QSet<QString> hiddenLayers_;
    Drawing drawing_;
    // Never reset, so that it covers all blocks and copies together.
    qint64 work_ = 0;
};

} // namespace

QRectF Drawing::bounds() const {
    QRectF all;
    for (const Shape& shape : shapes)
        all |= shape.path.boundingRect();
    // A drawing of 100 by 40 gets a margin of 2 on each side; the tiny minimum serves a drawing
    // that is a single point.
    const double margin = std::max({all.width(), all.height(), 1e-6}) / 50;
    return all.adjusted(-margin, -margin, margin, margin);
}

// Looks at the first 64 bytes for a leading comment (999) or the first SECTION. The byte order
// mark has to go first, as \s does not match it.
bool looksLikeDxf(const QByteArray& bytes) {
    static const QRegularExpression start(R"(\A\s*(999\s*\n|0\s*\nSECTION))");
    return start.match(QString::fromUtf8(bytes.left(64)).remove(QChar::ByteOrderMark)).hasMatch();
}

Drawing readDxf(const QByteArray& bytes) {
    return Reader(parseRecords(decodeText(bytes))).draw();
}

} // namespace zumis
