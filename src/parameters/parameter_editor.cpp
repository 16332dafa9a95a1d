#include "parameters/parameter_editor.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <memory>

#include "engine/parameter_tables.h"
#include "game/game_state.h"
#include "game/main_window.h"

namespace {

std::string editName(int n) { return "Edit" + std::to_string(n); }

std::uint8_t* asByte(std::int8_t* p) { return reinterpret_cast<std::uint8_t*>(p); }

const char* const tablePanels[manTableCount] = {"parmetre1", "parametre2", "parametre3", "parametre4",
                                                "parametre5", "parametre6", "parametre7", "parametre8"};
const int tablePanelLeft[manTableCount] = {8, 192, 416, 600, 8, 192, 416, 600};
const int tablePanelTop[manTableCount] = {48, 48, 48, 48, 272, 272, 272, 272};

// Tables 0 to 5 number their fields on from Edit4; the last two were added after the
// parameter fields Edit304..Edit325 and follow them.
int tableFieldNumber(int t, int k) {
    if (t <= 5) return 3 + 50 * t + k;
    if (t == 6) return 325 + k;
    return 375 + k;
}

std::vector<ParameterFieldBinding> makeBindings() {
    std::vector<ParameterFieldBinding> b;
    b.reserve(parameterFieldCount);
    // A field stands where its square stands on the board and shows the worth of a white man
    // there, which is entry 51 - k of the table.
    for (int t = 0; t < manTableCount; ++t)
        for (int k = 1; k <= 50; ++k) {
            const int row = (k - 1) / 5 + 1, column = (k - 1) % 5;
            const int left = (row % 2 == 1 ? 24 : 8) + 32 * column;
            b.push_back({editName(tableFieldNumber(t, k)), tablePanels[t], left, 8 + 16 * (row - 1), 17, 18,
                         &manSquareTables[t][51 - k], false});
        }
    auto small = [&b](std::string name, int left, int top, std::int8_t* byte) {
        b.push_back({std::move(name), "parametre0", left, top, 25, 21, asByte(byte), true});
    };
    const char* const phases[3] = {"phase0_bas", "phase1_bas", "phase2_bas"};
    const int phaseLeft[3] = {120, 304, 520};
    for (int i = 0; i < 3; ++i) small(phases[i], phaseLeft[i], 8, &phaseThresholds[i]);
    // Each tempo weight stands in line with its table: 0..3 above the top boards, 4..7 between the rows.
    const int tempoNumber[manTableCount] = {320, 321, 322, 323, 324, 325, 438, 439};
    const int tempoLeft[manTableCount] = {96, 248, 496, 672, 96, 256, 504, 672};
    for (int t = 0; t < manTableCount; ++t)
        small(editName(tempoNumber[t]), tempoLeft[t], t < 4 ? 32 : 256, &tempoWeights[t]);
    const int v2WhiteNumber[variantSquareCount] = {318, 319, 426, 427, 428, 429, 430};
    for (int i = 0; i < variantSquareCount; ++i) small(editName(304 + i), 152 + 24 * i, 480, &variant1WhiteSquares[i]);
    for (int i = 0; i < variantSquareCount; ++i) small(editName(311 + i), 152 + 24 * i, 504, &variant1BlackSquares[i]);
    for (int i = 0; i < variantSquareCount; ++i) small(editName(v2WhiteNumber[i]), 424 + 24 * i, 480, &variant2WhiteSquares[i]);
    for (int i = 0; i < variantSquareCount; ++i) small(editName(431 + i), 424 + 24 * i, 504, &variant2BlackSquares[i]);
    return b;
}

struct LabelRow {
    const char* name;
    const char* caption;
    int left, top;
};

void addLabel(TForm7* form, TControl* parent, const LabelRow& r) {
    auto* l = form->adopt(std::make_unique<TLabel>(form, r.name, parent));
    l->setCaption(QString::fromUtf8(r.caption));
    l->setLeft(r.left);
    l->setTop(r.top);
    // Narrowed a little: the system's sans serif is wider than the one the layout was drawn for.
    QFont font = l->label()->font();
    font.setStretch(QFont::SemiCondensed);
    l->label()->setFont(font);
    l->label()->adjustSize();
}

// The glyphs of the standard OK and Cancel buttons: a green tick and a red cross.
QImage buttonGlyph(bool ok) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (ok) {
        p.setPen(QPen(QColor(0, 128, 0), 2.5));
        p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(6, 13), QPointF(14, 3)}));
    } else {
        p.setPen(QPen(QColor(192, 0, 0), 2.5));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    return img;
}

TEdit* fieldOf(const ParameterFieldBinding& b) { return Form7->find<TEdit>(b.name); }

// A label that would run under the next control of its row is set smaller until it ends before
// it: the fields keep their places and the whole text stays readable.
void fitBeforeNextControl(TForm7* form, TLabel* l) {
    int room = 1 << 20;
    for (const auto& component : form->Components()) {
        const auto* d = dynamic_cast<const TControl*>(component.get());
        if (!d || d == l || d->Parent() != l->Parent() || d->Left() <= l->Left()) continue;
        const bool sameRow = d->Top() < l->Top() + l->Height() && l->Top() < d->Top() + d->Height();
        if (sameRow) room = std::min(room, d->Left() - l->Left() - 1);
    }
    QFont font = l->label()->font();
    while (QFontMetrics(font).horizontalAdvance(l->label()->text()) > room && font.pointSizeF() > 5) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        l->label()->setFont(font);
        l->label()->adjustSize();
    }
}

}  // namespace

const std::vector<ParameterFieldBinding>& parameterFieldBindings() {
    static const std::vector<ParameterFieldBinding> bindings = makeBindings();
    return bindings;
}

std::uint8_t parameterFieldByte(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    while (i < n && blank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Only the low 8 bits are kept, so the digits are summed modulo 256 and never overflow.
    unsigned value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) value = (value * 10 + unsigned(text[i].unicode() - u'0')) & 0xFFu;
    if (negative) value = (0x100u - value) & 0xFFu;
    return std::uint8_t(value);
}

void buildParameterEditor(TForm7* form) {
    form->setCaption(QString::fromUtf8("Paramètres"));
    form->setFont("MS Sans Serif", 8);
    form->window()->move(237, 250);
    form->setClientSize(790, 529);

    auto* root = makeControl<TPanel>(form, form, "parametre0", 0, 0, 790, 529);
    root->setFont("MS Sans Serif", 8);
    for (int t = 0; t < manTableCount; ++t) makeControl<TPanel>(form, root, tablePanels[t], tablePanelLeft[t], tablePanelTop[t], 177, 177);

    for (const ParameterFieldBinding& b : parameterFieldBindings()) {
        auto* e = makeControl<TEdit>(form, form->find<TPanel>(b.panel), b.name, b.left, b.top, b.width, b.height);
        if (!b.isSigned) e->setFont("MS Serif", 6);
        // The fields are tiny: no margins and a narrowed font, so that "255" and "-128" fit.
        auto* line = static_cast<QLineEdit*>(e->widget());
        line->setTextMargins(0, 0, 0, 0);
        line->setStyleSheet("QLineEdit { padding: 0px; color: black; }");
        QFont font = line->font();
        font.setStretch(b.isSigned ? QFont::Condensed : 70);
        line->setFont(font);
    }
    const char* const initialThresholds[3] = {"31", "23", "11"};
    for (int i = 0; i < 3; ++i)
        form->find<TEdit>("phase" + std::to_string(i) + "_bas")->setText(initialThresholds[i]);

    static const LabelRow labels[] = {
        {"Label39", "Début de partie : + de", 16, 8},
        {"Label40", "pièces", 152, 8},
        {"Label42", "pièces", 336, 8},
        {"Label44", "pièces", 552, 8},
        {"Label41", "Milieu de parties : + de ", 192, 8},
        {"Label43", "Préfinale : + de ", 440, 8},
        {"Label45", "Finale : (le reste)", 648, 8},
        {"Label50", "Temps d'avance =", 8, 32},
        {"Label55", "/200 de pion", 128, 32},
        {"Label52", "/200 de pion", 272, 32},
        {"Label53", "/200 de pion", 520, 32},
        {"Label51", "/200 de pion", 696, 32},
        {"Label48", "Début par défaut", 48, 224},
        {"Label61", "Milieu par défaut", 232, 224},
        {"Label62", "Préfinale par défaut", 440, 224},
        {"Label63", "Finale par défaut", 624, 224},
        // Below the names of the tables above it, not across them.
        {"Label58", "Toutes les valeurs des tableaux sont en  1/200ème de pion", 160, 238},
        {"Label57", "Temps d'avance =", 8, 256},
        {"Label54", "/200 de pion", 120, 256},
        {"Label56", "/200 de pion", 280, 256},
        {"Label69", "/200 de pion", 528, 256},
        {"Label70", "/200 de pion", 696, 256},
        {"Label46", "Début variante type 1 : ", 40, 448},
        {"Label60", "Milieu variante type 1 : ", 224, 448},
        {"Label64", "Début variante type 2 : ", 456, 448},
        {"Label65", "Milieu variante type 2 : ", 624, 448},
        {"Label59", "Variante type 1 si 8 des 14 conditions  ci après sont vérifiées :", 8, 464},
        {"Label66", "Variante type 2 si 8 des 14 conditions  ci après sont vérifiées :", 424, 464},
        {"Label47", "cases possiblement blanches", 8, 480},
        {"Label49", "cases possiblement noires", 8, 504},
    };
    for (const LabelRow& r : labels) {
        addLabel(form, root, r);
        if (std::string_view(r.name) == "Label58") {
            auto* l = form->find<TLabel>("Label58");
            l->setFont("MS Sans Serif", 9, true);
            l->label()->adjustSize();
        }
    }
    for (const LabelRow& r : labels) fitBeforeNextControl(form, form->find<TLabel>(r.name));

    // Wide enough for the glyph beside "Annuler".
    auto* cancel = makeControl<TBitBtn>(form, root, "parametrecancel", 640, 480, 72, 41);
    cancel->setCaption("Annuler");
    cancel->setGlyph(buttonGlyph(false));
    cancel->OnClick = [](TObject* sender) { parametrecancelClick(Form1, sender); };
    auto* ok = makeControl<TBitBtn>(form, root, "parametreOK", 712, 480, 65, 41);
    ok->setCaption("OK");
    ok->setGlyph(buttonGlyph(true));
    ok->OnClick = [](TObject* sender) { parametreOKClick(Form1, sender); };
}

void parametersToEditor() {
    for (const ParameterFieldBinding& b : parameterFieldBindings()) {
        const int value = b.isSigned ? int(std::int8_t(*b.byte)) : int(*b.byte);
        TEdit* e = fieldOf(b);
        e->setText(QString::number(value));
        // Show the start of the number should it not fit.
        static_cast<QLineEdit*>(e->widget())->setCursorPosition(0);
    }
}

void editorToParameters() {
    for (const ParameterFieldBinding& b : parameterFieldBindings()) *b.byte = parameterFieldByte(fieldOf(b)->Text());
}

void Changer1Click(TForm1*, TObject*) {
    // Every opening starts from the tables: whatever was typed before a Cancel is gone.
    Form7->ShowMaximized();
    parametersToEditor();
}

void parametreOKClick(TForm1*, TObject*) {
    Form7->Hide();
    editorToParameters();
}

void parametrecancelClick(TForm1*, TObject*) {
    Form7->Hide();
}
