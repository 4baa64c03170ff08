// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "dxf/DxfEncoding.h"
#include "dxf/DxfLineTypes.h"
#include "dxf/DxfPalette.h"
#include "dxf/DxfTexts.h"

namespace moyan::dxf {

namespace {

// Converts the file's angles, which are in degrees, to radians.
constexpr double kPi = 3.14159265358979323846;
// Blocks inside blocks deeper than this are taken for a loop.
constexpr int kMaxBlockDepth = 32;
// The most copies one INSERT's rows and columns may make.
constexpr double kMaxArrayCopies = 100000;
// Curves become chords no further than this from the curve, in millimetres.
constexpr double kChordTolerance = 0.005;
// The most chords any single arc, circle or ellipse may become, however large it is drawn.
constexpr int kMaxArcSegments = 2048;

// Reading stops with this, saying why.
struct ReadError {
    // Thrown from anywhere in reading; readDxf catches it and returns the message.
    Message message;
};

// Most read errors fill in a line number first and, where there is one, the quoted text of the
// line second.
Message fill(Text text, std::string one, std::string two = {}) {
    return {text, {std::move(one), std::move(two)}};
}

struct Group {
    int code;
    std::string_view value;
    // The code line is one less than this line.
    std::uint32_t line;  // of the value, counted from 1
};

// The group pairs of the file, one at a time.
class GroupReader {
  public:
    explicit GroupReader(std::string_view bytes) : s_(bytes) {}

    bool atEnd() const { return pos_ >= s_.size(); }
    std::uint32_t line() const { return line_; }

    // The next group; false at the end of the file. A code line that is no integer, or a code
    // without its value, stops reading.
    bool next(Group& g) {
        std::string_view codeText;
        if (!nextLine(codeText)) return false;
        // A code on the file's last line has lost its value, and maybe digits of its own.
        if (atEnd()) throw ReadError{fill(texts::kDxfTruncated, std::to_string(line_))};
        const std::string_view trimmed = trim(codeText);
        int code = 0;
        // The whole trimmed line must be an integer. " 10\r" is accepted, while "1O" or "10x"
        // stops reading with the text quoted.
        const auto r = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), code);
        if (trimmed.empty() || r.ec != std::errc() || r.ptr != trimmed.data() + trimmed.size())
            throw ReadError{fill(texts::kDxfBadCode, std::to_string(line_), shortened(codeText))};
        std::string_view value;
        // A value line may be empty. line_ now counts the value's line, which is what the group
        // carries.
        nextLine(value);
        g = {code, value, line_};
        return true;
    }

    // Trims spaces and tabs at both ends and a carriage return at the end.
    static std::string_view trim(std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
            v.remove_suffix(1);
        return v;
    }
    // A line of the file to quote in a message: valid UTF-8, 40 characters at most.
    static std::string shortened(std::string_view v) {
        const std::string text = sanitizeUtf8(v);
        std::string out;
        std::size_t characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // Characters are counted by the bytes that start them. The 41st character ends the
            // text with an ellipsis, so a 50-character line shows its first 40 and "…".
            if ((c & 0xC0) != 0x80 && ++characters > 40) return out + "…";
            // Control characters are shown as '?' so that the quoted text stays on one line.
            out += c < 0x20 ? '?' : text[i];
        }
        return out;
    }

  private:
    // Lines end with LF or CRLF. A last line without a newline is still returned, and every line
    // read advances line_.
    bool nextLine(std::string_view& out) {
        if (pos_ >= s_.size()) return false;
        const std::size_t end = s_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? s_.size() : end;
        out = s_.substr(pos_, stop - pos_);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        pos_ = end == std::string_view::npos ? s_.size() : end + 1;
        ++line_;
        return true;
    }
    std::string_view s_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 0;
};

// A leading '+' is skipped because from_chars does not accept it. The whole text must be the
// number, and "inf" or "nan" are refused. "+1.5" gives 1.5, while "1.5e" or "" stops reading.
double number(const Group& g) {
    const std::string_view t = GroupReader::trim(g.value);
    double v = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (first != last && *first == '+') ++first;
    const auto r = std::from_chars(first, last, v);
    if (first == last || r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
        throw ReadError{
            fill(texts::kDxfBadNumber, std::to_string(g.line), GroupReader::shortened(g.value))};
    return v;
}

// Integers are parsed as numbers, so "3.0" gives 3 while "3.5" stops reading. The 9e15 bound keeps
// the value exact in a double and within long long.
long long integer(const Group& g) {
    const double v = number(g);
    if (v != std::floor(v) || std::fabs(v) > 9.0e15)
        throw ReadError{
            fill(texts::kDxfBadNumber, std::to_string(g.line), GroupReader::shortened(g.value))};
    return static_cast<long long>(v);
}

// Uppercases ASCII only; bytes of other characters are copied unchanged.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

// One entity's groups, after its "0 TYPE".
struct Entity {
    // Views into the file's bytes, which outlive the reader.
    std::string_view type;
    std::uint32_t line = 0;
    std::vector<Group> groups;

    // Returns the first group with the code. Entities that repeat a code, such as vertices, loop
    // over `groups` instead.
    const Group* find(int code) const {
        for (const Group& g : groups)
            if (g.code == code) return &g;
        return nullptr;
    }
    // An absent group gives `otherwise`; a present but malformed one stops reading.
    double num(int code, double otherwise = 0) const {
        const Group* g = find(code);
        return g ? number(*g) : otherwise;
    }
    long long integer(int code, long long otherwise = 0) const {
        const Group* g = find(code);
        return g ? moyan::dxf::integer(*g) : otherwise;
    }
    std::string_view str(int code, std::string_view otherwise = {}) const {
        const Group* g = find(code);
        return g ? GroupReader::trim(g->value) : otherwise;
    }
};

// A 2D affine map: x' = a x + b y + e, y' = c x + d y + f.
struct Affine {
    // The defaults are the identity map.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + b * y + e;
        oy = c * x + d * y + f;
    }
    // The result applies this map first, then `o`. For example, translate(1, 0).then(scale(2, 2))
    // takes (0, 0) to (2, 0).
    Affine then(const Affine& o) const {  // o after this
        return {o.a * a + o.b * c, o.a * b + o.b * d,       o.c * a + o.d * c,
                o.c * b + o.d * d, o.a * e + o.b * f + o.e, o.c * e + o.d * f + o.f};
    }
    // The factor by which the map scales areas; its square root serves as a single length scale.
    double det() const { return a * d - b * c; }
    // The lengths the map gives a unit circle, when it keeps circles round; otherwise -1.
    double uniformScale() const {
        // The images of the two unit axes must be equal in length and perpendicular, within a
        // relative 1e-9. rotate(30).then(scale(2, 2)) gives 2, and scale(2, 1) gives -1.
        const double sx = std::hypot(a, c), sy = std::hypot(b, d);
        const double dot = a * b + c * d;
        if (std::fabs(sx - sy) > 1e-9 * std::max(sx, sy) || std::fabs(dot) > 1e-9 * sx * sy)
            return -1;
        return sx;
    }
    // The longer axis bounds how far a curve is stretched, so chord counts stay fine enough under
    // any map.
    double largestScale() const { return std::max(std::hypot(a, c), std::hypot(b, d)); }
};

Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Affine scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
// A positive angle turns anticlockwise.
Affine rotate(double degrees) {
    const double r = degrees * kPi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
}

// Tables fill this for each LAYER; a lineWeight of -3 is the default, which pixelsOfLineWeight
// draws one pixel wide.
struct Layer {
    Color color = kWhite;
    bool trueColor = false;
    int aci = 7;
    std::string lineType = "CONTINUOUS";
    int lineWeight = -3;
    bool hidden = false;
};

// The pen an entity resolves to, and what BYBLOCK means inside a block it is inserted with.
struct Pen {
    // A fully resolved pen: what BYLAYER and BYBLOCK stood for has already been decided.
    Color color = kWhite;
    std::int16_t width = 1;
    std::int16_t style = kSolid;
};

// Insertion moves the base point to the insertion point.
struct Block {
    double baseX = 0, baseY = 0;
    std::vector<Entity> entities;
};

class Reader {
  public:
    // Layer "0" and any layer not in the tables fall back to defaultLayer_. Its colour 7 is
    // resolved against the background here.
    Reader(std::string_view bytes, Color background) : groups_(bytes), background_(background) {
        defaultLayer_.color = aciColor(7);
    }

    DxfDrawing run() {
        Group g{};
        bool sawSection = false;
        try {
            sections(g, sawSection);
        } catch (const ReadError&) {
            // A file that breaks off before its first section is no DXF at all.
            if (!sawSection) throw ReadError{{texts::kDxfNotDxf, {}}};
            throw;
        }
        if (!sawSection) throw ReadError{{texts::kDxfNoSections, {}}};
        // The record stops taking operations past its limit. A drawing it could not hold whole is
        // refused rather than shown in part.
        if (drawing_.record.incomplete()) throw ReadError{{texts::kDxfTooManyOperations, {}}};
        return std::move(drawing_);
    }

  private:
    // At the top level, only comments (999), "0 SECTION" and "0 EOF" may appear. Sections are
    // handled in the file's order, so entities read before the header use Latin-1 and no unit
    // scale, and entities read before the tables find no layers.
    void sections(Group& g, bool& sawSection) {
        while (groups_.next(g)) {
            if (g.code == 999) continue;
            if (g.code != 0) throw notDxfOr(sawSection, g);
            const std::string_view v = GroupReader::trim(g.value);
            if (v == "EOF") break;
            if (v != "SECTION") throw notDxfOr(sawSection, g);
            sawSection = true;
            if (!groups_.next(g) || g.code != 2)
                throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
            // Section names are matched without regard to case; unknown sections are skipped to
            // their ENDSEC.
            const std::string name = upper(GroupReader::trim(g.value));
            if (name == "HEADER")
                header();
            else if (name == "TABLES")
                tables();
            else if (name == "BLOCKS")
                blocks();
            else if (name == "ENTITIES")
                entities();
            else
                skipSection();
        }
    }

    // Before any section, a stray group means the file is no DXF. After one, the error names the
    // code's line, one before the value's line the group carries.
    ReadError notDxfOr(bool sawSection, const Group& g) {
        if (!sawSection) return ReadError{{texts::kDxfNotDxf, {}}};
        return ReadError{
            fill(texts::kDxfUnexpectedGroup, std::to_string(g.line - 1), std::to_string(g.code))};
    }

    // Reads groups up to the next code 0 into `e`, whose type is `type`; returns the group with
    // code 0 that ends it in `next`. The file must not end inside a section.
    void readEntity(Entity& e, const Group& start, Group& next) {
        // `e` may be reused: its groups are cleared first. The code-0 group that ended it is
        // handed back in `next` for the caller to dispatch.
        e.type = GroupReader::trim(start.value);
        e.line = start.line;
        e.groups.clear();
        while (true) {
            if (!groups_.next(next))
                throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
            if (next.code == 0) return;
            e.groups.push_back(next);
        }
    }

    // Reaching the end of the file inside a skipped section is a truncation.
    void skipSection() {
        Group g{};
        while (groups_.next(g))
            if (g.code == 0 && GroupReader::trim(g.value) == "ENDSEC") return;
        throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
    }

    // Each code 9 names the variable that the groups after it belong to. Only the version, the
    // code page and the units are kept.
    void header() {
        Group g{};
        std::string variable;
        bool ended = false;
        while (!ended && groups_.next(g)) {
            if (g.code == 0) {
                ended = GroupReader::trim(g.value) == "ENDSEC";
                continue;
            }
            if (g.code == 9) {
                variable = upper(GroupReader::trim(g.value));
                continue;
            }
            if (variable == "$ACADVER" && g.code == 1) version_ = upper(GroupReader::trim(g.value));
            if (variable == "$DWGCODEPAGE" && g.code == 3) codePage_ = GroupReader::trim(g.value);
            if (variable == "$INSUNITS" && g.code == 70) units_ = integer(g);
        }
        if (!ended) throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
        // The encoding is chosen after the whole header, because the version and the code page may
        // come in either order.
        encoding_ = encodingOf(version_, codePage_);
    }

    // Decodes a raw value with the encoding the header chose, then undoes its escapes and caret
    // codes.
    std::string text(std::string_view raw) const { return fromValue(raw, encoding_); }

    // Every code-0 object in the tables section, TABLE and ENDTAB included, is read as an entity.
    // Only LAYER, LTYPE and STYLE are kept.
    void tables() {
        Group g{};
        if (!groups_.next(g))
            throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
        Entity e;
        while (true) {
            if (g.code != 0) {
                if (!groups_.next(g))
                    throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
                continue;
            }
            const std::string_view type = GroupReader::trim(g.value);
            if (type == "ENDSEC") return;
            if (type == "EOF")
                throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
            Group next{};
            readEntity(e, g, next);
            if (type == "LAYER") layer(e);
            if (type == "LTYPE") lineType(e);
            if (type == "STYLE") textStyle(e);
            g = next;
        }
    }

    // A negative colour index, or bit 1 of flag 70, hides the layer. The colour is taken as its
    // absolute value, and a true colour (420) replaces it.
    void layer(const Entity& e) {
        Layer l;
        const long long aci = e.integer(62, 7);
        l.hidden = aci < 0 || (e.integer(70) & 1) != 0;
        l.aci = static_cast<int>(std::llabs(aci));
        l.color = aciColor(l.aci);
        if (e.find(420)) {
            l.color = colorOfTrueColor(static_cast<std::int32_t>(e.integer(420)));
            l.trueColor = true;
        }
        l.lineType = upper(e.str(6, "CONTINUOUS"));
        l.lineWeight = static_cast<int>(e.integer(370, -3));
        // Layers are keyed by decoded, uppercased name, so a later definition of the same name
        // replaces an earlier one.
        layers_[upper(text(e.str(2)))] = l;
    }

    // This program's own line type names map straight to their canvas style. Any other is
    // classified by its dash lengths (code 49): non-negative ones are drawn, negative ones are
    // gaps.
    void lineType(const Entity& e) {
        const std::string name = upper(text(e.str(2)));
        for (const LineType& t : kLineTypes)
            if (name == t.name) {
                lineTypes_[name] = t.style;
                return;
            }
        std::vector<double> dashes;
        double longest = 0;
        for (const Group& g : e.groups)
            if (g.code == 49) {
                const double v = number(g);
                if (v >= 0) {
                    dashes.push_back(v);
                    longest = std::max(longest, v);
                }
            }
        // The declared element count (73) is only checked against all the entity's groups.
        checkCount(e, 73, e.groups.size());
        bool gaps = false;
        for (const Group& g : e.groups)
            if (g.code == 49 && number(g) < 0) gaps = true;
        // Dots are the short marks (a dot is often of length 0), dashes the long ones.
        int longCount = 0, shortCount = 0;
        // For example, the elements 12.7, -6.35, 0, -6.35 give the marks 12.7 and 0. 12.7 is long
        // (at least half the longest and above zero) and 0 is short, so one long and one short
        // mark make a dash-dot.
        for (double d : dashes) (d >= 0.5 * longest && d > 1e-9 ? longCount : shortCount)++;
        std::int16_t style = kSolid;
        // A pattern with no gap draws a continuous line, so it is solid.
        if (!gaps || dashes.empty())
            style = kSolid;
        else if (longCount == 0)
            style = kDot;
        else if (shortCount == 0)
            style = kDash;
        else if (shortCount == 1)
            style = kDashDot;
        else
            style = kDashDotDot;
        lineTypes_[name] = style;
    }

    // The face starts as the font file name (3). The ACAD extended data's family name (1000)
    // replaces it, and its flags (1071) set italic and bold.
    void textStyle(const Entity& e) {
        TextFont f;
        std::string face = text(e.str(3));
        // A TrueType font's family, as CAD programs keep it beside the file name.
        bool inAcad = false;
        for (const Group& g : e.groups) {
            if (g.code == 1001) inAcad = GroupReader::trim(g.value) == "ACAD";
            if (inAcad && g.code == 1000 && !GroupReader::trim(g.value).empty())
                face = text(GroupReader::trim(g.value));
            if (inAcad && g.code == 1071) {
                const long long flags = integer(g);
                f.italic = (flags & 0x1000000) != 0;
                f.bold = (flags & 0x2000000) != 0;
            }
        }
        // An extension of up to four characters after the last dot is removed. "arial.ttf" gives
        // "arial", and "simplex.shx" gives an empty face, which keeps TextFont's default name.
        if (const auto dot = face.rfind('.'); dot != std::string::npos && dot + 5 >= face.size()) {
            const std::string ext = upper(face.substr(dot));
            // Shape fonts are CAD's own; the canvas draws their text in its default font.
            face = ext == ".SHX" ? std::string() : face.substr(0, dot);
        }
        if (!face.empty()) f.name = face;
        // Any non-zero oblique angle (50) makes the font italic.
        if (std::fabs(e.num(50)) > 1e-9) f.italic = true;
        styles_[upper(text(e.str(2)))] = f;
    }

    // Only entities between BLOCK and ENDBLK are kept. A later block of the same name replaces the
    // earlier one. `current` stays valid across insertions, because unordered_map does not move
    // its elements when it rehashes.
    void blocks() {
        Group g{};
        if (!groups_.next(g))
            throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
        Block* current = nullptr;
        while (true) {
            if (g.code != 0) {
                if (!groups_.next(g))
                    throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
                continue;
            }
            const std::string_view type = GroupReader::trim(g.value);
            if (type == "ENDSEC") return;
            if (type == "EOF")
                throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
            Entity e;
            Group next{};
            readEntity(e, g, next);
            if (type == "BLOCK") {
                Block& b = blocks_[upper(text(e.str(2)))];
                b = Block{};
                b.baseX = e.num(10);
                b.baseY = e.num(20);
                current = &b;
            } else if (type == "ENDBLK") {
                current = nullptr;
            } else if (current) {
                current->entities.push_back(std::move(e));
            }
            g = next;
        }
    }

    // An old-style POLYLINE is followed by its VERTEX entities. They are gathered first and drawn
    // when any other entity arrives. The top context maps the file's units to millimetres.
    void entities() {
        Group g{};
        if (!groups_.next(g))
            throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
        Entity e;
        Entity polyline;
        std::vector<Entity> vertices;
        bool inPolyline = false;
        Context top;
        top.map = topMap();
        while (true) {
            if (g.code != 0) {
                if (!groups_.next(g))
                    throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
                continue;
            }
            const std::string_view type = GroupReader::trim(g.value);
            // Any non-VERTEX entity closes the polyline, which is drawn at once. Its SEQEND is
            // read and dropped; any other entity goes on to be handled as usual.
            if (inPolyline && type != "VERTEX") {
                drawOldPolyline(polyline, vertices, top);
                inPolyline = false;
                if (type == "SEQEND") {
                    Group next{};
                    readEntity(e, g, next);
                    g = next;
                    continue;
                }
            }
            if (type == "ENDSEC") return;
            if (type == "EOF")
                throw ReadError{fill(texts::kDxfTruncated, std::to_string(groups_.line()))};
            Group next{};
            if (inPolyline) {
                vertices.emplace_back();
                readEntity(vertices.back(), g, next);
            } else if (type == "POLYLINE") {
                readEntity(polyline, g, next);
                vertices.clear();
                inPolyline = true;
            } else {
                readEntity(e, g, next);
                draw(e, top);
            }
            g = next;
        }
    }

    // Where an entity is drawn: the map to millimetres and the inserting entity's layer and pen.
    struct Context {
        // Composes the block transforms of every enclosing INSERT with the unit scale.
        Affine map;
        std::string layer;  // "" at the top: layer 0 is its own
        // The pen of the INSERT that placed this block, standing for BYBLOCK.
        Pen blockPen;
        // The number of INSERTs this block lies inside, limited by kMaxBlockDepth.
        int depth = 0;
    };

    Color aciColor(int index) const {
        if (index == 7) {
            const int light = redOf(background_) + greenOf(background_) + blueOf(background_);
            // Index 7 contrasts with the background. For example, a white background sums to 765,
            // above 384, and gives black; a black one gives white.
            return light > 3 * 128 ? kBlack : kWhite;
        }
        return colorOfAci(index);
    }

    const Layer& layerOf(const Entity& e, const Context& ctx, std::string& name) const {
        // Entities on layer "0" inside a block take the inserting entity's layer. An unknown layer
        // gets the default one.
        name = upper(text(e.str(8, "0")));
        if (name == "0" && !ctx.layer.empty()) name = ctx.layer;
        const auto it = layers_.find(name);
        return it == layers_.end() ? defaultLayer_ : it->second;
    }

    // The file's own LTYPE definitions come first, then this program's names. Anything else,
    // "CONTINUOUS" included, is solid.
    std::int16_t styleOfLineType(const std::string& name) const {
        const auto it = lineTypes_.find(name);
        if (it != lineTypes_.end()) return it->second;
        for (const LineType& t : kLineTypes)
            if (name == t.name) return t.style;
        return kSolid;
    }

    static std::int16_t widthOfLineWeight(long long lw) { return pixelsOfLineWeight(lw); }

    Pen penOf(const Entity& e, const Context& ctx, bool& hidden) const {
        std::string layerName;
        const Layer& l = layerOf(e, ctx, layerName);
        // An entity is hidden when its layer is off or frozen, or when it is invisible itself (60
        // = 1).
        hidden = l.hidden || e.integer(60) == 1;
        Pen p;
        // Colour: a true colour first, then the index, BYLAYER (256) or BYBLOCK (0).
        const long long aci = e.integer(62, 256);
        if (e.find(420))
            p.color = colorOfTrueColor(static_cast<std::int32_t>(e.integer(420)));
        else if (aci == 0)
            p.color = ctx.depth > 0 ? ctx.blockPen.color : aciColor(7);
        else if (aci == 256 || aci < 0 || aci > 256)
            p.color = l.color;
        else
            p.color = aciColor(static_cast<int>(aci));
        const std::string lt = upper(text(e.str(6, "BYLAYER")));
        if (lt == "BYBLOCK")
            p.style = ctx.depth > 0 ? ctx.blockPen.style : std::int16_t{kSolid};
        else if (lt == "BYLAYER")
            p.style = styleOfLineType(l.lineType);
        else
            p.style = styleOfLineType(lt);
        // -1 follows the layer and -2 follows the block. For example, a weight of 50 gives
        // round(0.5 / 0.2646) = 2 pixels.
        const long long lw = e.integer(370, -1);
        if (lw == -2)
            p.width = ctx.depth > 0 ? ctx.blockPen.width : 1;
        else if (lw == -1)
            p.width = widthOfLineWeight(l.lineWeight);
        else
            p.width = widthOfLineWeight(lw);
        // This program's own exact width, where the line weight could not carry it.
        bool ours = false;
        // A 1070 value in this program's extended data (1001 "MOYAN") replaces the width, when it
        // is 1 to 32767.
        for (const Group& g : e.groups) {
            if (g.code == 1001) ours = GroupReader::trim(g.value) == kMoyanApp;
            if (ours && g.code == 1070) {
                const long long w = integer(g);
                if (w >= 1 && w <= 32767) p.width = static_cast<std::int16_t>(w);
            }
        }
        return p;
    }

    // A count the entity gives for what follows it may not promise more than is there.
    static void checkCount(const Entity& e, int code, std::size_t have) {
        const Group* g = e.find(code);
        if (!g) return;
        const long long declared = integer(*g);
        // A negative count, or one above what was read, stops reading with the count quoted.
        if (declared < 0 || static_cast<unsigned long long>(declared) > have)
            throw ReadError{fill(texts::kDxfHugeCount, std::to_string(g->line),
                                 std::string(GroupReader::trim(g->value)))};
    }

    // Tallies each unread kind; notReadSummary turns the tally into a sentence.
    void notRead(std::string_view type) { ++drawing_.notRead[std::string(type)]; }
    // What is no entity type is kept under its text as written, translated in the summary.
    void notRead(Text what) { notRead(std::string_view(what.source)); }

    RecordPen recordPen(const Pen& p) const { return {p.color, p.width, p.style, 0}; }

    // The map of an entity's own coordinates: its object coordinate system, mirrored when its
    // extrusion points down (as mirrored arcs and polylines are kept), then the context's.
    static Affine ownMap(const Entity& e, const Context& ctx) {
        // Only the sign of the extrusion's z component is used. A negative one mirrors x before
        // the context's map.
        if (e.num(230, 1.0) < 0) return scale(-1, 1).then(ctx.map);
        return ctx.map;
    }

    // What lies beyond the float range of the canvas's millimetres cannot be drawn.
    static bool finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }
    void outOfRange() { notRead(texts::kDxfOutOfRange); }

    // A single point becomes a point, and an empty list draws nothing. If any transformed vertex
    // leaves the float range, the whole polyline is dropped and counted as out of range.
    void emitPolyline(const std::vector<double>& xy, const Affine& m, const Pen& pen) {
        if (xy.size() < 4) {
            if (xy.size() == 2) emitPoint(xy[0], xy[1], m, pen);
            return;
        }
        xs_.resize(xy.size() / 2);
        ys_.resize(xy.size() / 2);
        for (std::size_t i = 0; i < xs_.size(); ++i) {
            double x, y;
            m.apply(xy[2 * i], xy[2 * i + 1], x, y);
            xs_[i] = static_cast<float>(x);
            ys_[i] = static_cast<float>(y);
            if (!finite(xs_[i], ys_[i])) return outOfRange();
        }
        // Exactly two points are recorded as a line.
        if (xs_.size() == 2)
            drawing_.record.addLine(xs_[0], ys_[0], xs_[1], ys_[1], recordPen(pen));
        else
            drawing_.record.addPolyline(xs_.data(), ys_.data(), xs_.size(), recordPen(pen));
    }

    // Points are always recorded with the solid style.
    void emitPoint(double x, double y, const Affine& m, const Pen& pen) {
        double ox, oy;
        m.apply(x, y, ox, oy);
        if (!finite(static_cast<float>(ox), static_cast<float>(oy))) return outOfRange();
        drawing_.record.addPoint(static_cast<float>(ox), static_cast<float>(oy),
                                 {pen.color, pen.width, kSolid, 0});
    }

    // How many chords an arc of `radius` through `sweep` radians takes under `m`.
    static int arcSegments(double radius, double sweep, const Affine& m) {
        // The step keeps each chord's bulge within kChordTolerance. At r = 10 mm the step is
        // 2·acos(0.9995) ≈ 0.0632, so a full turn needs ceil(99.4) = 100 chords. Any curve gets
        // between 4 and 2048.
        const double r = std::fabs(radius) * m.largestScale();
        if (!(r > 0) || !std::isfinite(r)) return 1;
        const double step = r > kChordTolerance ? 2 * std::acos(1 - kChordTolerance / r) : kPi;
        const double n = std::ceil(std::fabs(sweep) / std::max(step, 1e-6));
        return static_cast<int>(std::clamp(n, 4.0, double(kMaxArcSegments)));
    }

    // Appends the points of the arc about (cx, cy) from angle a0 through `sweep` (radians),
    // leaving out its first point.
    static void appendArc(std::vector<double>& xy, double cx, double cy, double r, double a0,
                          double sweep, const Affine& m) {
        // The start point is left out, so joined arcs and bulge segments do not repeat a vertex.
        const int n = arcSegments(r, sweep, m);
        for (int i = 1; i <= n; ++i) {
            const double a = a0 + sweep * i / n;
            xy.push_back(cx + r * std::cos(a));
            xy.push_back(cy + r * std::sin(a));
        }
    }

    // The chain through the vertices with their bulges; `closed` joins the last to the first.
    static void bulgeChain(std::vector<double>& xy, const std::vector<std::array<double, 3>>& v,
                           bool closed, const Affine& m) {
        if (v.empty()) return;
        xy.push_back(v[0][0]);
        xy.push_back(v[0][1]);
        const std::size_t n = v.size();
        // A closed chain has one more segment, from the last vertex back to the first.
        const std::size_t segments = closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto& p = v[i];
            const auto& q = v[(i + 1) % n];
            const double bulge = p[2];
            const double dx = q[0] - p[0], dy = q[1] - p[1];
            const double chord = std::hypot(dx, dy);
            // A zero or non-finite bulge, or two coincident vertices, gives a straight segment.
            if (std::fabs(bulge) < 1e-12 || chord == 0 || !std::isfinite(bulge)) {
                xy.push_back(q[0]);
                xy.push_back(q[1]);
                continue;
            }
            // The bulge is the tangent of a quarter of the arc's angle, positive anticlockwise.
            const double sweep = 4 * std::atan(bulge);
            // For example, a bulge of 1 gives a sweep of 4·atan(1) = π, a half circle. A chord of
            // 2 gives r = 2 / (2·sin(π/2)) = 1, and the offset r·cos(π/2) = 0 puts the centre at
            // the chord's middle.
            const double r = chord / (2 * std::sin(std::fabs(sweep) / 2));
            const double mx = (p[0] + q[0]) / 2, my = (p[1] + q[1]) / 2;
            // The centre lies off the chord's middle: to the left of it for an anticlockwise arc
            // of less than half a turn, across it for more.
            const double offset = r * std::cos(sweep / 2) * (bulge > 0 ? 1 : -1);
            // (-dy, dx)/chord is the unit normal to the chord's left.
            const double cx = mx - dy / chord * offset, cy = my + dx / chord * offset;
            const double a0 = std::atan2(p[1] - cy, p[0] - cx);
            appendArc(xy, cx, cy, r, a0, sweep, m);
            // The arc ends exactly on the next vertex.
            xy[xy.size() - 2] = q[0];
            xy[xy.size() - 1] = q[1];
        }
    }

    // A map that keeps circles round records a true circle. Otherwise, as under a block scaled
    // unevenly, the circle becomes chords from (cx + r, cy) all the way round.
    void emitCircle(double cx, double cy, double r, const Affine& m, const Pen& pen) {
        const double s = m.uniformScale();
        if (s > 0) {
            double x, y;
            m.apply(cx, cy, x, y);
            if (!finite(static_cast<float>(x), static_cast<float>(y)) ||
                !finite(static_cast<float>(std::fabs(r) * s), 0))
                return outOfRange();
            drawing_.record.addCircle(static_cast<float>(x), static_cast<float>(y),
                                      static_cast<float>(std::fabs(r) * s), recordPen(pen));
            return;
        }
        std::vector<double> xy{cx + r, cy};
        appendArc(xy, cx, cy, r, 0, 2 * kPi, m);
        emitPolyline(xy, m, pen);
    }

    void emitText(std::string_view utf8, double x, double y, double height,
                  const std::string& style, const Affine& m, const Pen& pen) {
        std::string plain;
        // Control codes: %%d, %%p, %%c give their signs, %%u and %%o (underline, overline)
        // switch, %%% is a percent sign, %%nnn a character by number.
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            // A code needs at least one character after "%%"; a trailing "%%" stays as it is.
            if (utf8[i] == '%' && i + 2 < utf8.size() && utf8[i + 1] == '%') {
                const char c = utf8[i + 2];
                const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
                if (lower == 'd') {
                    plain += "°";
                    i += 2;
                    continue;
                }
                if (lower == 'p') {
                    plain += "±";
                    i += 2;
                    continue;
                }
                if (lower == 'c') {
                    plain += "⌀";
                    i += 2;
                    continue;
                }
                // %%k is dropped along with the underline and overline switches.
                if (lower == 'u' || lower == 'o' || lower == 'k') {
                    i += 2;
                    continue;
                }
                if (c == '%') {
                    plain += '%';
                    i += 2;
                    continue;
                }
                // Exactly three digits give the character with that number: "%%176" gives U+00B0.
                if (c >= '0' && c <= '9' && i + 4 < utf8.size() && utf8[i + 3] >= '0' &&
                    utf8[i + 3] <= '9' && utf8[i + 4] >= '0' && utf8[i + 4] <= '9') {
                    appendUtf8(plain,
                               static_cast<char32_t>((c - '0') * 100 + (utf8[i + 3] - '0') * 10 +
                                                     (utf8[i + 4] - '0')));
                    i += 4;
                    continue;
                }
            }
            plain += utf8[i];
        }
        double ox, oy;
        m.apply(x, y, ox, oy);
        TextFont font;
        if (const auto it = styles_.find(style); it != styles_.end()) font = it->second;
        // The height is scaled by the square root of the map's area factor. A 2.5 mm height at
        // scale 1 gives 2.5 × 72 / 25.4 ≈ 7.0866, which rounds to 7.09 points. When the height is
        // unusable, the style's own size is kept.
        const double mm = std::fabs(height) * std::sqrt(std::fabs(m.det()));
        // Points to a hundredth, so a height written from a size in points reads back as it.
        if (mm > 0 && std::isfinite(mm))
            font.size = std::clamp(std::round(mm * 72.0 / 25.4 * 100.0) / 100.0, 1.0, 1000.0);
        // Text is recorded with a one-pixel solid pen, whatever the entity's width and line type.
        if (!finite(static_cast<float>(ox), static_cast<float>(oy))) return outOfRange();
        drawing_.record.addText(static_cast<float>(ox), static_cast<float>(oy), plain,
                                {pen.color, 1, kSolid, 0}, font);
    }

    void draw(const Entity& e, const Context& ctx) {
        const std::string_view type = e.type;
        // Entities in paper space (67 = 1) are only tallied.
        if (e.integer(67) == 1) {
            notRead(texts::kDxfPaperSpace);
            return;
        }
        bool hidden = false;
        const Pen pen = penOf(e, ctx, hidden);
        if (hidden) {
            // Hidden attributes and attribute definitions are not tallied; any other hidden entity
            // is.
            if (type != "ATTRIB" && type != "ATTDEF") notRead(texts::kDxfHiddenLayer);
            return;
        }
        if (type == "LINE") {
            // A LINE's ends are mapped by the context only; its extrusion is not read.
            const std::vector<double> xy{e.num(10), e.num(20), e.num(11), e.num(21)};
            emitPolyline(xy, ctx.map, pen);
        } else if (type == "LWPOLYLINE") {
            lwPolyline(e, ctx, pen);
        } else if (type == "CIRCLE") {
            emitCircle(e.num(10), e.num(20), e.num(40), ownMap(e, ctx), pen);
        } else if (type == "ARC") {
            const Affine m = ownMap(e, ctx);
            const double r = e.num(40);
            const double a0 = e.num(50) * kPi / 180, a1 = e.num(51) * kPi / 180;
            // The arc runs anticlockwise from the start angle, with a sweep in (0, 2π]. For
            // example, 350° to 10° gives -340°, and adding a turn makes 20°. Equal angles make a
            // full circle.
            double sweep = std::fmod(a1 - a0, 2 * kPi);
            if (sweep <= 0) sweep += 2 * kPi;
            const double cx = e.num(10), cy = e.num(20);
            // The first point is given here, because appendArc leaves it out.
            std::vector<double> xy{cx + r * std::cos(a0), cy + r * std::sin(a0)};
            appendArc(xy, cx, cy, r, a0, sweep, m);
            emitPolyline(xy, m, pen);
        } else if (type == "ELLIPSE") {
            ellipse(e, ctx, pen);
        } else if (type == "POINT") {
            emitPoint(e.num(10), e.num(20), ctx.map, pen);
        } else if (type == "TEXT" || type == "ATTRIB") {
            if (type == "ATTRIB" && (e.integer(70) & 1)) return;  // an invisible attribute
            textEntity(e, ctx, pen);
        } else if (type == "MTEXT") {
            mtext(e, ctx, pen);
        } else if (type == "SPLINE") {
            spline(e, ctx, pen);
        } else if (type == "INSERT") {
            insert(e, ctx, pen);
        } else if (type == "ATTDEF" || type == "SEQEND" || type == "VERTEX") {
            // A block's attribute templates show only through the ATTRIBs of its inserts.
        } else {
            // Unknown entity types are tallied under their name, quoted as an error message would
            // quote it.
            notRead(GroupReader::shortened(type));
        }
    }

    // Each 10 starts a vertex, and a 20 or 42 fills in the latest one. A 20 or 42 before the first
    // 10 is ignored. A single vertex is never closed.
    void lwPolyline(const Entity& e, const Context& ctx, const Pen& pen) {
        std::vector<std::array<double, 3>> v;
        for (const Group& g : e.groups) {
            if (g.code == 10)
                v.push_back({number(g), 0, 0});
            else if (g.code == 20 && !v.empty())
                v.back()[1] = number(g);
            else if (g.code == 42 && !v.empty())
                v.back()[2] = number(g);
        }
        checkCount(e, 90, v.size());
        const bool closed = (e.integer(70) & 1) != 0;
        const Affine m = ownMap(e, ctx);
        std::vector<double> xy;
        xy.reserve(v.size() * 2 + 2);
        bulgeChain(xy, v, closed && v.size() > 1, m);
        emitPolyline(xy, m, pen);
    }

    // Old-style polylines bypass draw(), so the paper space and hidden checks are repeated here.
    void drawOldPolyline(const Entity& p, const std::vector<Entity>& vertices, const Context& ctx) {
        if (p.integer(67) == 1) {
            notRead(texts::kDxfPaperSpace);
            return;
        }
        bool hidden = false;
        const Pen pen = penOf(p, ctx, hidden);
        if (hidden) {
            notRead(texts::kDxfHiddenLayer);
            return;
        }
        // Bits 8, 16 and 64 of flag 70 are tallied as not drawn; bit 1 closes the polyline.
        const long long flags = p.integer(70);
        // 3D polylines, meshes and polyface meshes.
        if (flags & (8 | 16 | 64)) {
            notRead(texts::kDxf3dPolyline);
            return;
        }
        std::vector<std::array<double, 3>> v;
        for (const Entity& vx : vertices) {
            // Spline frame points are the curve's controls, not its vertices.
            if (vx.integer(70) & 16) continue;
            // Each vertex brings its own bulge (42) for the segment to the next vertex.
            v.push_back({vx.num(10), vx.num(20), vx.num(42)});
        }
        const Affine m = ownMap(p, ctx);
        std::vector<double> xy;
        bulgeChain(xy, v, (flags & 1) && v.size() > 1, m);
        emitPolyline(xy, m, pen);
    }

    // 11/21 is the end of the major axis, relative to the centre. 40 is the ratio of minor to
    // major, and 41/42 are the start and end parameters in radians; by default the whole ellipse
    // is drawn.
    void ellipse(const Entity& e, const Context& ctx, const Pen& pen) {
        const double cx = e.num(10), cy = e.num(20);
        const double mx = e.num(11), my = e.num(21);
        const double ratio = e.num(40, 1);
        double t0 = e.num(41, 0), t1 = e.num(42, 2 * kPi);
        // With a negative extrusion, the parameters are swapped and negated.
        if (e.num(230, 1.0) < 0) std::swap(t0, t1), t0 = -t0, t1 = -t1;
        double sweep = t1 - t0;
        // A full turn, or no sweep at all, draws the whole ellipse. A negative sweep wraps to its
        // positive remainder.
        if (std::fabs(sweep) >= 2 * kPi - 1e-12 || sweep == 0)
            sweep = 2 * kPi;
        else if (sweep < 0)
            sweep += 2 * kPi;
        const double major = std::hypot(mx, my);
        // A major axis of zero length draws nothing and is not tallied.
        if (!(major > 0)) return;
        const double ux = mx / major, uy = my / major;
        const double minor = major * ratio;
        const int n = arcSegments(major, sweep, ctx.map);
        std::vector<double> xy;
        xy.reserve(2 * n + 2);
        // n + 1 points, start and end included, because this does not go through appendArc.
        for (int i = 0; i <= n; ++i) {
            const double t = t0 + sweep * i / n;
            const double a = major * std::cos(t), b = minor * std::sin(t);
            xy.push_back(cx + a * ux - b * uy);
            xy.push_back(cy + a * uy + b * ux);
        }
        emitPolyline(xy, ctx.map, pen);
    }

    void textEntity(const Entity& e, const Context& ctx, const Pen& pen) {
        const double height = e.num(40, 2.5);
        const long long h = e.integer(72), v = e.integer(73);
        double x = e.num(10), y = e.num(20);
        // Aligned text (72 or 73 non-zero) is placed at its second point, when one is given.
        const bool aligned = (h != 0 || v != 0) && e.find(11);
        if (aligned) {
            x = e.num(11);
            y = e.num(21);
        }
        // The canvas prints from the top-left corner: the baseline lies about a height below it,
        // the middle half a height.
        if (v == 3)
            ;
        else if (v == 2 || (h == 4 && v == 0))
            y += height / 2;
        else
            y += height;
        // The default style is "STANDARD", looked up by its uppercased name.
        emitText(text(e.str(1)), x, y, height, upper(text(e.str(7, "STANDARD"))), ownMap(e, ctx),
                 pen);
    }

    // MTEXT's formatting taken out, paragraph by paragraph.
    static std::vector<std::string> plainParagraphs(std::string_view s) {
        // Braces are dropped, and \P starts a new paragraph. Formatting codes that carry a value
        // are skipped up to their ';'. For example, "{\fArial|b1;AB}\PC" gives "AB" and "C". A
        // backslash at the end is kept as it is.
        std::vector<std::string> out(1);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '{' || c == '}') continue;
            if (c != '\\' || i + 1 >= s.size()) {
                out.back() += c;
                continue;
            }
            const char k = s[++i];
            switch (k) {
                case 'P':
                    out.emplace_back();
                    break;
                case '~':
                    out.back() += ' ';
                    break;
                case '\\':
                case '{':
                case '}':
                    out.back() += k;
                    break;
                case 'L':
                case 'l':
                case 'O':
                case 'o':
                case 'K':
                case 'k':
                case 'N':
                    break;
                case 'S': {
                    // Stacked text a^b, a/b or a#b reads as a/b.
                    const std::size_t end = s.find(';', i);
                    std::string stack(
                        s.substr(i + 1, end == std::string_view::npos ? s.npos : end - i - 1));
                    for (char& ch : stack)
                        if (ch == '^' || ch == '#') ch = '/';
                    out.back() += stack;
                    i = end == std::string_view::npos ? s.size() : end;
                    break;
                }
                default: {
                    // \f...; \H...; \C...; \W...; \Q...; \T...; \A...; \p...; carry a value.
                    const std::size_t end = s.find(';', i);
                    // A value without its ';' swallows the rest of the text.
                    if (end == std::string_view::npos) {
                        i = s.size();
                    } else {
                        i = end;
                    }
                    break;
                }
            }
        }
        return out;
    }

    void mtext(const Entity& e, const Context& ctx, const Pen& pen) {
        std::string raw;
        // The 3 groups come in the file's order, and the 1 group comes last. The pieces are joined
        // before decoding, so a character split across groups decodes whole.
        for (const Group& g : e.groups)
            if (g.code == 3) raw += g.value;
        if (const Group* g = e.find(1)) raw += g->value;
        const double height = e.num(40, 2.5);
        const long long attach = e.integer(71, 1);
        double x = e.num(10), y = e.num(20);
        // Text at its insertion point by the attachment's row: top, middle or bottom.
        const std::vector<std::string> lines = plainParagraphs(text(raw));
        // The line spacing is 5/3 of the height, times the spacing factor (44). For example,
        // height 2.5 with three paragraphs gives spacing ≈ 4.167 and a total of ≈ 10.83.
        const double spacing = height * 5.0 / 3.0 * e.num(44, 1.0);
        const double total = spacing * (static_cast<double>(lines.size()) - 1) + height;
        // Attachments 1 to 3 leave y at the top; 4 to 6 move it down by half the total, and 7 to 9
        // by all of it.
        if (attach >= 4 && attach <= 6) y += total / 2;
        if (attach >= 7 && attach <= 9) y += total;
        // A direction other than the X axis turns the text: its starting point is kept.
        Affine m = ctx.map;
        for (const std::string& line : lines) {
            emitText(line, x, y, height, upper(text(e.str(7, "STANDARD"))), m, pen);
            // Each paragraph prints one spacing below the one before.
            y -= spacing;
        }
    }

    void spline(const Entity& e, const Context& ctx, const Pen& pen) {
        // The default degree is 3.
        const long long degree = e.integer(71, 3);
        std::vector<double> knots, weights, cx, cy, fx, fy;
        for (const Group& g : e.groups) {
            switch (g.code) {
                case 40:
                    knots.push_back(number(g));
                    break;
                case 41:
                    weights.push_back(number(g));
                    break;
                case 10:
                    cx.push_back(number(g));
                    break;
                case 20:
                    cy.push_back(number(g));
                    break;
                case 11:
                    fx.push_back(number(g));
                    break;
                case 21:
                    fy.push_back(number(g));
                    break;
                default:
                    break;
            }
        }
        checkCount(e, 72, knots.size());
        checkCount(e, 73, cx.size());
        checkCount(e, 74, fx.size());
        // Control points come as 10/20 pairs; unmatched extras are ignored.
        const std::size_t n = std::min(cx.size(), cy.size());
        std::vector<double> xy;
        if (n < 2 || degree < 1 || degree > 25 || static_cast<std::size_t>(degree) >= n + 0 ||
            knots.size() != n + static_cast<std::size_t>(degree) + 1) {
            // No usable control net: the fit points, joined.
            for (std::size_t i = 0; i < std::min(fx.size(), fy.size()); ++i) {
                xy.push_back(fx[i]);
                xy.push_back(fy[i]);
            }
            if (xy.size() < 4) {
                notRead("SPLINE");
                return;
            }
            emitPolyline(xy, ctx.map, pen);
            return;
        }
        // Weights count only when there is exactly one per control point; otherwise all are 1.
        if (weights.size() != n) weights.assign(n, 1.0);
        const int p = static_cast<int>(degree);
        // The curve runs over [knots[p], knots[n]]. An empty or reversed range is tallied as an
        // unread spline.
        const double t0 = knots[p], t1 = knots[n];
        if (!(t1 > t0)) {
            notRead("SPLINE");
            return;
        }
        // Each span gets up to 32 samples, fewer when there are very many spans. For example, 10
        // control points of degree 3 make 7 spans, so 224 steps and 225 points.
        const std::size_t spans = n - p;
        const int perSpan = static_cast<int>(
            std::clamp<std::size_t>(200000 / std::max<std::size_t>(spans, 1), 1, 32));
        const std::size_t steps = spans * perSpan;
        std::vector<double> wx(p + 1), wy(p + 1), ww(p + 1);
        for (std::size_t i = 0; i <= steps; ++i) {
            const double t = i == steps ? t1 : t0 + (t1 - t0) * static_cast<double>(i) / steps;
            // The knot span holding t, then de Boor's algorithm in homogeneous coordinates.
            std::size_t k = static_cast<std::size_t>(p);
            while (k + 1 < n && knots[k + 1] <= t) ++k;
            // Loads the p + 1 control points of the span, each multiplied by its weight.
            for (int j = 0; j <= p; ++j) {
                const std::size_t idx = k - p + j;
                ww[j] = weights[idx];
                wx[j] = cx[idx] * ww[j];
                wy[j] = cy[idx] * ww[j];
            }
            for (int r = 1; r <= p; ++r)
                for (int j = p; j >= r; --j) {
                    const std::size_t idx = k - p + j;
                    // Repeated knots give a zero denominator, which is taken as α = 0 rather than
                    // a division.
                    const double den = knots[idx + p - r + 1] - knots[idx];
                    const double a = den == 0 ? 0 : (t - knots[idx]) / den;
                    wx[j] = (1 - a) * wx[j - 1] + a * wx[j];
                    wy[j] = (1 - a) * wy[j - 1] + a * wy[j];
                    ww[j] = (1 - a) * ww[j - 1] + a * ww[j];
                }
            // A sample whose weight sums to zero is skipped.
            if (ww[p] == 0) continue;
            xy.push_back(wx[p] / ww[p]);
            xy.push_back(wy[p] / ww[p]);
        }
        emitPolyline(xy, ctx.map, pen);
    }

    void insert(const Entity& e, const Context& ctx, const Pen& pen) {
        const std::string name = upper(text(e.str(2)));
        const auto it = blocks_.find(name);
        // An INSERT of an unknown block is tallied, and reading goes on.
        if (it == blocks_.end()) {
            notRead("INSERT");
            return;
        }
        // Each INSERT adds a level, so a block that inserts itself stops here with an error
        // instead of recursing without end.
        if (ctx.depth >= kMaxBlockDepth)
            throw ReadError{fill(texts::kDxfBlocksTooDeep, std::to_string(e.line))};
        const Block& block = it->second;
        const double sx = e.num(41, 1), sy = e.num(42, 1);
        // Rows and columns count at least 1. For example, 400 columns by 300 rows make 120000
        // copies, which stops reading.
        const long long cols = std::max<long long>(1, e.integer(70, 1));
        const long long rows = std::max<long long>(1, e.integer(71, 1));
        if (static_cast<double>(cols) * static_cast<double>(rows) > kMaxArrayCopies)
            throw ReadError{fill(texts::kDxfTooManyCopies, std::to_string(e.line))};
        const double dc = e.num(44), dr = e.num(45);
        const double rotation = e.num(50);
        std::string layerName;
        // Only the resolved layer name is wanted: entities on layer "0" inside the block take it.
        layerOf(e, ctx, layerName);
        const Affine outer = ownMap(e, ctx);
        for (long long r = 0; r < rows; ++r)
            for (long long c = 0; c < cols; ++c) {
                Context inner;
                // In order: the base point moves to the origin, then the block is scaled and
                // offset by its column and row. It is rotated, so the whole array turns together,
                // then moved to the insertion point, and finally the outer map applies.
                inner.map = translate(-block.baseX, -block.baseY)
                                .then(scale(sx, sy))
                                .then(translate(c * dc, r * dr))
                                .then(rotate(rotation))
                                .then(translate(e.num(10), e.num(20)))
                                .then(outer);
                inner.layer = layerName;
                // The INSERT's resolved pen stands for BYBLOCK inside the block.
                inner.blockPen = pen;
                inner.depth = ctx.depth + 1;
                drawBlock(block, inner);
                // The record is checked after each copy, so a huge array stops early instead of
                // being drawn in full.
                if (drawing_.record.incomplete())
                    throw ReadError{{texts::kDxfTooManyOperations, {}}};
            }
    }

    // Groups old-style polylines as entities() does, but over the stored entities. The pointer
    // stays valid because block.entities is not changed while drawing.
    void drawBlock(const Block& block, const Context& ctx) {
        const Entity* polyline = nullptr;
        std::vector<Entity> vertices;
        for (const Entity& e : block.entities) {
            if (polyline) {
                if (e.type == "VERTEX") {
                    vertices.push_back(e);
                    continue;
                }
                drawOldPolyline(*polyline, vertices, ctx);
                polyline = nullptr;
                if (e.type == "SEQEND") continue;
            }
            if (e.type == "POLYLINE") {
                polyline = &e;
                vertices.clear();
                continue;
            }
            draw(e, ctx);
        }
        // A polyline still open when the block ends is drawn without waiting for a SEQEND.
        if (polyline) drawOldPolyline(*polyline, vertices, ctx);
    }

    // The factor that turns a drawing unit into millimetres. For example, $INSUNITS 1 gives 25.4,
    // so a coordinate of 2 becomes 50.8.
    double unitToMm() const {
        switch (units_) {
            case 1:
                return 25.4;
            case 2:
                return 304.8;
            case 3:
                return 1609344.0;
            case 5:
                return 10.0;
            case 6:
                return 1000.0;
            case 7:
                return 1.0e6;
            case 8:
                return 25.4e-6;
            case 9:
                return 25.4e-3;
            case 10:
                return 914.4;
            case 13:
                return 1.0e-3;
            case 14:
                return 100.0;
            default:
                return 1.0;  // millimetres, and a drawing without units
        }
    }

    GroupReader groups_;
    Color background_;
    DxfDrawing drawing_;
    std::string version_;
    std::string codePage_;
    long long units_ = 0;
    TextEncoding encoding_ = TextEncoding::Latin1;
    // Keyed by decoded, uppercased names, as every lookup also uppercases.
    std::unordered_map<std::string, Layer> layers_;
    std::unordered_map<std::string, std::int16_t> lineTypes_;
    std::unordered_map<std::string, TextFont> styles_;
    std::unordered_map<std::string, Block> blocks_;
    // Scratch arrays for emitPolyline, kept to avoid reallocating for each polyline.
    std::vector<float> xs_, ys_;
    Layer defaultLayer_;

  public:
    // Entities are read once the header is known, so the unit map is made when they start.
    Affine topMap() const { return scale(unitToMm(), unitToMm()); }
};

}  // namespace

// An empty file and a binary one are turned away before parsing. Any ReadError becomes the
// returned message, with no drawing.
DxfReadResult readDxf(std::string_view bytes, Color background) {
    static constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
    if (bytes.empty()) return {std::nullopt, {texts::kDxfEmpty, {}}};
    if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel)
        return {std::nullopt, {texts::kDxfBinary, {}}};
    try {
        Reader reader(bytes, background);
        return {reader.run(), {}};
    } catch (const ReadError& e) {
        return {std::nullopt, e.message};
    }
}

// Items follow the map's key order. The four described kinds are translated, and entity types
// appear as written, each with its count.
std::string notReadSummary(const Dialogs& dialogs,
                           const std::map<std::string, std::size_t>& notRead) {
    if (notRead.empty()) return {};
    static constexpr Text kDescribed[] = {texts::kDxfHiddenLayer, texts::kDxfPaperSpace,
                                          texts::kDxfOutOfRange, texts::kDxf3dPolyline};
    std::string items;
    for (const auto& [type, count] : notRead) {
        if (!items.empty()) items += dialogs.text(texts::kDxfNotReadSeparator);
        std::string kind = type;
        for (const Text& t : kDescribed)
            if (type == t.source) kind = dialogs.text(t);
        items += dialogs.compose(texts::kDxfNotReadItem, {kind, std::to_string(count)});
    }
    return dialogs.compose(texts::kDxfNotRead, {items});
}

}  // namespace moyan::dxf
