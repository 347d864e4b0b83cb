#include "dpx_metin_onbellegi.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QTextLayout>

#include <list>
#include <optional>
#include <utility>

namespace tarvix {

namespace {

// A text shaped once: its glyphs placed from the line's top left, the line's natural width and
// height as a laid-out line of QPainter::drawText has them.
struct DmoSekil {
    QList<QGlyphRun> parcalar;
    qreal dogalGenislik = 0;
    qreal yukseklik = 0; // ascent and descent, not rounded up as QTextLine::height() is
};

struct DmoKayit {
    qreal genislik = -1; // the advance, -1 until measured
    std::optional<DmoSekil> sekil;
};

// Texts QPainter lays out on more than one line, with tab stops or with decorations that the
// glyphs alone do not carry go the painter's own way.
bool kendiYolu(const QFont &yazi, const QString &metin) {
    if (yazi.strikeOut() || yazi.underline() || yazi.overline())
        return true;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// Entries by key, the least recently used dropped once past kEnFazla: what a table shows now is
// kept however long the list it pages through, and the pages it left go. Each entry carries the
// round (kusak) it was last used in; kusakBitir drops those used neither in the round that ends
// nor in the one before it.
template <typename Anahtar, typename Deger> class DmoSonKullanilanlar {
public:
    // The entry of the key, made empty when it is missing; now the most recently used.
    Deger &al(const Anahtar &anahtar) {
        auto it = yerler_.constFind(anahtar);
        if (it != yerler_.constEnd()) {
            sira_.splice(sira_.begin(), sira_, *it);
            sira_.front().kusak = kusak_;
            return sira_.front().deger;
        }
        if (yerler_.size() >= DpxMetinOnbellegi::kEnFazla)
            sondakiniAt();
        sira_.push_front({anahtar, Deger{}, kusak_});
        yerler_.insert(anahtar, sira_.begin());
        return sira_.front().deger;
    }
    // Every use moves its entry to the front, so the entries of the older rounds are the ones at
    // the back.
    void kusakBitir() {
        while (!sira_.empty() && kusak_ - sira_.back().kusak > 1)
            sondakiniAt();
        ++kusak_;
    }
    qsizetype adet() const { return yerler_.size(); }

private:
    struct Ogesi {
        Anahtar anahtar;
        Deger deger;
        quint32 kusak;
    };
    using Sira = std::list<Ogesi>;
    void sondakiniAt() {
        yerler_.remove(sira_.back().anahtar);
        sira_.pop_back();
    }
    Sira sira_; // the most recently used first
    QHash<Anahtar, typename Sira::iterator> yerler_;
    quint32 kusak_ = 0;
};

} // namespace

struct DpxMetinOnbellegi::Ic {
    QFontMetricsF olcu;
    DmoSonKullanilanlar<QString, DmoKayit> kayitlar;
    // (width in 1/64 px, text) → the shortened text, empty until shortened
    DmoSonKullanilanlar<std::pair<int, QString>, std::optional<QString>> kisalar;

    DmoKayit &kayit(const QString &metin) { return kayitlar.al(metin); }
};

DpxMetinOnbellegi::DpxMetinOnbellegi(const QFont &yazi)
    : yazi_(yazi), ic_(new Ic{QFontMetricsF(yazi), {}, {}}) {}

DpxMetinOnbellegi::~DpxMetinOnbellegi() = default;

qreal DpxMetinOnbellegi::genislik(const QString &metin) {
    DmoKayit &k = ic_->kayit(metin);
    if (k.genislik < 0)
        k.genislik = ic_->olcu.horizontalAdvance(metin);
    return k.genislik;
}

QString DpxMetinOnbellegi::kisalt(const QString &metin, qreal genislik) {
    // What fits is drawn whole: the advance decides it as elidedText itself does.
    if (this->genislik(metin) <= genislik)
        return metin;
    std::optional<QString> &kisa = ic_->kisalar.al({qRound(genislik * 64), metin});
    if (!kisa)
        kisa = ic_->olcu.elidedText(metin, Qt::ElideRight, genislik);
    return *kisa;
}

void DpxMetinOnbellegi::ciz(QPainter &ressam, const QRectF &alan, Qt::Alignment hizalama,
                            const QString &metin) {
    if (metin.isEmpty())
        return;
    if (kendiYolu(yazi_, metin)) {
        ressam.setFont(yazi_);
        ressam.drawText(alan, int(hizalama), metin);
        return;
    }
    DmoKayit &k = ic_->kayit(metin);
    if (!k.sekil) {
        // Laid out as the painter lays out a line of drawText: no wrapping, the line at the
        // layout's top.
        QTextLayout duzen(metin, yazi_);
        QTextOption secenek;
        secenek.setWrapMode(QTextOption::ManualWrap);
        duzen.setTextOption(secenek);
        duzen.beginLayout();
        QTextLine satir = duzen.createLine();
        if (satir.isValid()) {
            satir.setLineWidth(alan.width());
            satir.setPosition(QPointF(0, 0));
        }
        duzen.endLayout();
        DmoSekil s;
        if (satir.isValid()) {
            s.dogalGenislik = satir.horizontalAdvance(); // as drawText aligns: letter spacing counted
            s.yukseklik = satir.ascent() + satir.descent();
        }
        s.parcalar = duzen.glyphRuns();
        k.sekil = std::move(s);
    }
    const DmoSekil &s = *k.sekil;
    qreal x = alan.left();
    if (hizalama & Qt::AlignRight)
        x = alan.right() - s.dogalGenislik;
    else if (hizalama & Qt::AlignHCenter)
        x = alan.left() + (alan.width() - s.dogalGenislik) / 2;
    qreal y = alan.top();
    if (hizalama & Qt::AlignBottom)
        y = alan.bottom() - s.yukseklik;
    else if (hizalama & Qt::AlignVCenter)
        y = alan.top() + (alan.height() - s.yukseklik) / 2;
    // The painter clips a text that overflows its rectangle to it; one within it is drawn as is.
    const bool tasar = !alan.contains(QRectF(x, y, s.dogalGenislik, s.yukseklik));
    if (tasar) {
        ressam.save();
        ressam.setClipRect(alan, Qt::IntersectClip);
    }
    for (const QGlyphRun &parca : s.parcalar)
        ressam.drawGlyphRun(QPointF(x, y), parca);
    if (tasar)
        ressam.restore();
}

void DpxMetinOnbellegi::kusakBitir() {
    ic_->kayitlar.kusakBitir();
    ic_->kisalar.kusakBitir();
}

int DpxMetinOnbellegi::adet() const {
    return static_cast<int>(ic_->kayitlar.adet() + ic_->kisalar.adet());
}

} // namespace tarvix
