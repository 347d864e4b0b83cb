/*
 * Builds table cells out of typed pieces and answers questions about them. A cell has one of two
 * forms: a plain string in metin_, with ic_ null, or rows of pieces in a shared Ic. The static
 * makers for text, a single piece and a pill all end in the static satirlar, which alone picks the
 * form. The readers test ic_ first and fall back to metin_.
 */
#include "dpx_hucre.h"

#include "app/core/tema.h"

#include <QStringList>

namespace tarvix {

DpxParca DpxParca::metin(QString metin, DpxYaziStili stil) {
    return {Metin{std::move(metin), stil, {-1, -1}}};
}
DpxParca DpxParca::simge(Ikon ikon, QColor renk, qreal boyut) {
    return {Simge{ikon, renk, boyut}};
}
DpxParca DpxParca::pill(DpxPill::Veri veri) {
    return {Pill{std::move(veri)}};
}
DpxParca DpxParca::bar(double yuzde, QString ton) {
    return {Bar{yuzde, std::move(ton)}};
}
DpxParca DpxParca::dugme(Dugme dugme) {
    return {std::move(dugme)};
}

DpxParca DpxParca::ad(QString metin, std::function<void()> eylem, int agirlik) {
    DpxYaziStili stil;
    stil.agirlik = agirlik;
    stil.renk = QColor(Tema::Palet::gri900);
    return {Baglanti{std::move(metin), std::move(eylem), stil, {}, {-1, -1}}};
}

DpxParca DpxParca::baglanti(QString metin, std::function<void()> eylem) {
    DpxYaziStili stil;
    stil.boyut = 11.2;
    stil.agirlik = QFont::Medium;
    stil.renk = QColor(Tema::Palet::gri400);
    return {Baglanti{std::move(metin), std::move(eylem), stil, {}, {-1, -1}}};
}

// Leaves eylem and ipucu unset; a caller who wants a click or a tooltip sets them on the piece
// before it goes into a cell, because the cell's flags are worked out there.
DpxParca DpxParca::ozel(QSizeF boyut, std::function<void(QPainter &, const QRectF &)> ciz) {
    return {Ozel{boyut, std::move(ciz)}};
}

// Depends on the callable, not the kind: a Baglanti or Dugme with an empty function is not
// interactive.
bool DpxParca::etkilesimli() const {
    return static_cast<bool>(eylem());
}

std::function<void()> DpxParca::eylem() const {
    if (const auto *d = std::get_if<Dugme>(&icerik))
        return d->eylem;
    if (const auto *b = std::get_if<Baglanti>(&icerik))
        return b->eylem;
    if (const auto *o = std::get_if<Ozel>(&icerik))
        return o->eylem;
    return {};
}

// Simge and Bar pieces have no tooltip and give an empty string.
QString DpxParca::ipucu() const {
    if (const auto *d = std::get_if<Dugme>(&icerik))
        return d->ipucu;
    if (const auto *b = std::get_if<Baglanti>(&icerik))
        return b->ipucu;
    if (const auto *m = std::get_if<Metin>(&icerik))
        return m->ipucu;
    if (const auto *p = std::get_if<Pill>(&icerik))
        return p->ipucu;
    if (const auto *o = std::get_if<Ozel>(&icerik))
        return o->ipucu;
    return {};
}

DpxHucre DpxHucre::metin(QString metin, DpxYaziStili stil) {
    return parca(DpxParca::metin(std::move(metin), stil));
}

DpxHucre DpxHucre::parca(DpxParca parca) {
    return satirlar({DpxHucreSatiri{std::move(parca)}});
}

DpxHucre DpxHucre::pill(DpxPill::Veri veri) {
    return parca(DpxParca::pill(std::move(veri)));
}

DpxHucre DpxHucre::satirlar(QList<DpxHucreSatiri> satirlar) {
    // A single text piece in the table's look stays plain: no allocation for the common case.
    if (satirlar.size() == 1 && satirlar.constFirst().size() == 1) {
        if (const auto *m = std::get_if<DpxParca::Metin>(&satirlar.constFirst().constFirst().icerik)) {
            const DpxYaziStili &s = m->stil;
            // The plain form keeps only the string, so every style field must be at its default
            // here; a field added to DpxYaziStili needs a test too, or its value is lost. A text
            // with agirlik 600 fails the test and gets an Ic.
            if (s.boyut == 0 && s.agirlik == 0 && !s.renk.isValid() && !s.mono && s.enFazlaSatir <= 1 &&
                !s.ustuCizili && m->ipucu.isEmpty())
                return DpxHucre(m->metin);
        }
    }
    // The flags are gathered once, over all pieces, so the loop has to run before the rows are
    // moved into ic.
    auto ic = std::make_shared<Ic>();
    for (const DpxHucreSatiri &satir : satirlar) {
        for (const DpxParca &p : satir) {
            if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik); m && m->stil.enFazlaSatir > 1)
                ic->cokSatirli = true;
            if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik); b && b->stil.enFazlaSatir > 1)
                ic->cokSatirli = true;
            if (p.etkilesimli())
                ic->etkilesimli = true;
            if (!p.ipucu().isEmpty())
                ic->ipuculu = true;
        }
    }
    ic->satirlar = std::move(satirlar);
    DpxHucre h;
    h.ic_ = std::move(ic);
    return h;
}

// Rows without pieces count as empty, but a piece with empty text does not: an unstyled empty text
// is an empty cell, the same text in bold is not.
bool DpxHucre::bos() const {
    if (!ic_)
        return metin_.isEmpty();
    for (const DpxHucreSatiri &satir : ic_->satirlar) {
        if (!satir.isEmpty())
            return false;
    }
    return true;
}

QList<DpxHucreSatiri> DpxHucre::satirlar() const {
    if (ic_)
        return ic_->satirlar;
    if (metin_.isEmpty())
        return {};
    // The plain string comes back as one row with one default-styled piece, so callers can treat
    // both forms alike.
    return {DpxHucreSatiri{DpxParca::metin(metin_)}};
}

// Row breaks become spaces, and Simge, Bar and Ozel add nothing: a row with "Ali" and an icon
// above a row with the pill "Aktif" gives "Ali Aktif".
QString DpxHucre::metinHali() const {
    if (!ic_)
        return metin_;
    QStringList parcalar;
    for (const DpxHucreSatiri &satir : ic_->satirlar) {
        for (const DpxParca &p : satir) {
            if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik))
                parcalar << m->metin;
            else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
                parcalar << b->metin;
            else if (const auto *pl = std::get_if<DpxParca::Pill>(&p.icerik))
                parcalar << pl->veri.metin;
            else if (const auto *d = std::get_if<DpxParca::Dugme>(&p.icerik); d && !d->etiket.isEmpty())
                parcalar << d->etiket;
        }
    }
    // Empty texts would otherwise leave doubled spaces in the joined string.
    parcalar.removeAll(QString());
    return parcalar.join(QLatin1Char(' '));
}

} // namespace tarvix
