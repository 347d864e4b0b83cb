/*
 * Lays out the search box, the selectors and the folding panel of advanced filters above the
 * product table. The widget decides nothing itself: a choice is applied to a copy of the last
 * query received and sent out through the callbacks in eylemler_. The new state comes back through
 * ayarla, which sets the selectors, the badge and the panel. Callbacks may be left empty, so they
 * are tested before each call.
 */
#include "app/ekranlar/depo/urunler/urun_filtreleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// "Gelişmiş": white with a grey border, blue border, pale blue fill and blue text while the
// advanced filters show.
class GelismisDugmesi : public QAbstractButton {
public:
    explicit GelismisDugmesi(QWidget *ust) : QAbstractButton(ust) {
        setObjectName(QStringLiteral("gelismis"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setText(QStringLiteral("Gelişmiş"));
        // The text is painted by hand, so the name for screen readers is set explicitly.
        setAccessibleName(text());
    }
    // Repaints only on a real change, since ayarla calls this at each refresh.
    void vurguAyarla(bool vurgu) {
        if (vurgu_ != vurgu) {
            vurgu_ = vurgu;
            update();
        }
    }
    bool vurgulu() const { return vurgu_; }
    QSize sizeHint() const override {
        // The 44 px are the 32 px before the text, which hold the icon, and 12 px after it. A text
        // 60 px wide gives a button of 104 px, and the 64 px paintEvent leaves for the text are
        // enough. Change these numbers together with those in paintEvent.
        return {int(QFontMetricsF(dpxYazi(13, QFont::DemiBold)).horizontalAdvance(text())) + 44, 38};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Moved in by half a pixel so that the 1 px border falls on whole pixels and is not cut
        // off at the edge.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QColor(vurgu_ ? Tema::Palet::mavi500 : Tema::Palet::gri200));
        p.setBrush(QColor(vurgu_ ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
        p.drawRoundedRect(r, 8, 8);
        const QColor yazi(vurgu_ ? Tema::Palet::mavi700 : Tema::Palet::gri700);
        ikonCiz(p, QRectF(12, 0, 14, height()), Ikon{0xf1de}, 12, yazi);
        p.setFont(dpxYazi(13, QFont::DemiBold));
        p.setPen(yazi);
        p.drawText(QRectF(32, 0, width() - 40, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    bool vurgu_ = false;
};

// T has to be named at the call, because it cannot be deduced from a lambda passed for the
// std::function. The selector starts with no value; ayarla sets it.
template <class T>
DpxSecici<T> *secici(int genislik, QList<DpxSecenek<T>> ogeler, std::function<void(const T &)> f) {
    auto *s = new DpxSecici<T>(std::nullopt, std::move(ogeler), std::move(f));
    s->setFixedWidth(genislik);
    return s;
}

} // namespace

// The first word of each pair goes into the query's durum, the second is what the user reads. The
// first option is the one that does not filter.
QList<DpxSecenek<QString>> UrunFiltreleri::stokDurumlari() {
    return {{QString(), QStringLiteral("Tüm stok durumları")},
            {QStringLiteral("var"), QStringLiteral("Stokta var")},
            {QStringLiteral("yok"), QStringLiteral("Stokta yok")},
            {QStringLiteral("kritik"), QStringLiteral("Kritik seviye")},
            {QStringLiteral("negatif"), QStringLiteral("Negatif stok")}};
}

// Builds the widgets with the filters still unset; the caller has to call ayarla afterwards to
// bring in the query and the header's choices. Only the search text is taken here, as ayarla does
// not touch the search box.
UrunFiltreleri::UrunFiltreleri(const QString &aramaMetni, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    auto *dikey = dpxDikeyDuzen(this, 10, {16, 8, 16, 12});
    auto *sira = new QWidget(this);
    auto *duzen = new SarmaliDuzen(8, 8, false, sira);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);

    // Made before the search box, which takes it in as its suffix. The callback uses arama_, which
    // is set further down; that works because it runs only on a click.
    auto *temizleAramayi = new DpxDugme({.simge = Ikon{0xf00d},
                                         .eylem =
                                             [this] {
                                                 arama_->setMetin(QString());
                                                 // Hides the button and reports the empty text
                                                 // itself, without counting on setMetin to run the
                                                 // box's degisti.
                                                 aramaTemizle_->hide();
                                                 if (eylemler_.arama)
                                                     eylemler_.arama(QString());
                                             },
                                         .ipucu = QStringLiteral("Aramayı temizle"),
                                         .ic = {4, 4, 4, 4}});
    temizleAramayi->setObjectName(QStringLiteral("aramaTemizle"));
    aramaTemizle_ = temizleAramayi;
    arama_ = new DpxGirdi({.metin = aramaMetni,
                           .ipucu = QStringLiteral("Ürün adı, stok kodu veya barkod ile ara…"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor(Tema::Palet::gri400)),
                           .sonEk = temizleAramayi,
                           .degisti = [this](const QString &metin) {
                               aramaTemizle_->setVisible(!metin.isEmpty());
                               if (eylemler_.arama)
                                   eylemler_.arama(metin);
                           }});
    arama_->setObjectName(QStringLiteral("urunArama"));
    arama_->setFixedWidth(300);
    // The screen may be opened with a search already in its query, and then the clear button has
    // to be there from the start.
    aramaTemizle_->setVisible(!aramaMetni.isEmpty());
    duzen->addWidget(arama_);

    // Shared by the six selectors. sorgu_ is read at the time of the choice, not when the lambda
    // is made, so the other filters are kept: with a brand already set, choosing "kritik" sends
    // both.
    const auto filtrele = [this](UrunSorgusu::Degisim d) {
        if (eylemler_.filtrele)
            eylemler_.filtrele(sorgu_.kopya(d));
    };
    // Brand, category and warehouse begin with the one option for no filter; the rest come with
    // the header.
    marka_ = secici<QString>(170, {{QString(), QStringLiteral("Tüm markalar")}},
                             [filtrele](const QString &v) { filtrele({.marka = v}); });
    kategori_ = secici<QString>(180, {{QString(), QStringLiteral("Tüm kategoriler")}},
                                [filtrele](const QString &v) { filtrele({.kategori = v}); });
    durum_ = secici<QString>(180, stokDurumlari(), [filtrele](const QString &v) { filtrele({.durum = v}); });
    marka_->setObjectName(QStringLiteral("marka"));
    kategori_->setObjectName(QStringLiteral("kategori"));
    durum_->setObjectName(QStringLiteral("stokDurumu"));
    duzen->addWidget(marka_);
    duzen->addWidget(kategori_);
    duzen->addWidget(durum_);
    auto *gelismis = new GelismisDugmesi(sira);
    // The click only asks for the panel to be switched. It opens, and the button lights up, when
    // the answer arrives through ayarla, so the two cannot disagree.
    connect(gelismis, &QAbstractButton::clicked, this, [this] {
        if (eylemler_.gelismis)
            eylemler_.gelismis();
    });
    gelismisDugmesi_ = gelismis;
    duzen->addWidget(gelismis);
    rozet_ = new DpxKoseRozeti(gelismis, 0);
    rozet_->metinAyarla(QString());
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .simge = Ikon{0xf00d}, .eylem = [this] {
                                 if (eylemler_.temizle)
                                     eylemler_.temizle();
                             }});
    temizle_->setObjectName(QStringLiteral("temizle"));
    duzen->addWidget(temizle_);
    dikey->addWidget(sira);

    gelismisPanel_ = new QWidget(this);
    gelismisPanel_->setObjectName(QStringLiteral("gelismisFiltreler"));
    auto *gd = new SarmaliDuzen(10, 10, false, gelismisPanel_);
    gd->setContentsMargins(0, 0, 0, 0);
    // Warehouses are chosen by id, and 0 stands for no choice of warehouse.
    depo_ = secici<qint64>(200, {{0, QStringLiteral("Tüm depolar")}},
                           [filtrele](const qint64 &v) { filtrele({.depoId = v}); });
    // The first option here is a filter too: unless something else is chosen, passive cards are
    // left out.
    kartDurum_ = secici<QString>(200,
                                 {{QString(), QStringLiteral("Yalnız aktif")},
                                  {QStringLiteral("pasif"), QStringLiteral("Yalnız pasif")},
                                  {QStringLiteral("tumu"), QStringLiteral("Tümü")}},
                                 [filtrele](const QString &v) { filtrele({.kartDurum = v}); });
    barkod_ = secici<QString>(200,
                              {{QString(), QStringLiteral("Hepsi")},
                               {QStringLiteral("1"), QStringLiteral("Barkodu olanlar")},
                               {QStringLiteral("yok"), QStringLiteral("Barkodu olmayanlar")}},
                              [filtrele](const QString &v) { filtrele({.barkodlu = v}); });
    depo_->setObjectName(QStringLiteral("depo"));
    kartDurum_->setObjectName(QStringLiteral("kartDurumu"));
    barkod_->setObjectName(QStringLiteral("barkodlu"));
    // The titles are plain char literals, so they are read as UTF-8 below.
    const std::pair<const char *, QWidget *> alanlar[] = {
        {"Depo", depo_}, {"Kart Durumu", kartDurum_}, {"Barkod", barkod_}};
    for (const auto &[baslik, girdi] : alanlar) {
        auto *alan = new DpxAlan(QString::fromUtf8(baslik), false, girdi);
        alan->setFixedWidth(200);
        gd->addWidget(alan);
    }
    // Closed until ayarla says otherwise.
    gelismisPanel_->hide();
    dikey->addWidget(gelismisPanel_);
}

// For a text that comes from outside the box. The clear button is set here directly, so that it
// matches the text even if setMetin reports no change.
void UrunFiltreleri::aramaMetniAyarla(const QString &metin) {
    arama_->setMetin(metin);
    aramaTemizle_->setVisible(!metin.isEmpty());
}

// Brings the widgets in line with the query and the header; the screen calls it at each change. A
// null header is allowed and leaves the brand, category and warehouse lists with their first
// option alone.
void UrunFiltreleri::ayarla(const UrunSorgusu &sorgu, const UrunBasligi *baslik, bool gelismisGorunur) {
    // Stored first, as the base to which the next choice is applied.
    sorgu_ = sorgu;
    QList<DpxSecenek<QString>> markalar{{QString(), QStringLiteral("Tüm markalar")}};
    QList<DpxSecenek<QString>> kategoriler{{QString(), QStringLiteral("Tüm kategoriler")}};
    QList<DpxSecenek<qint64>> depolar{{0, QStringLiteral("Tüm depolar")}};
    if (baslik) {
        for (const QString &m : baslik->markalar)
            markalar.append({m, m});
        for (const QString &k : baslik->kategoriler)
            kategoriler.append({k, k});
        for (const IdAd &d : baslik->depolar)
            depolar.append({d.id, d.ad});
    }
    // Compares two option lists by length and by label, in order. It is generic because the brands
    // have text keys and the warehouses numeric ones.
    const auto ayni = [](const auto &a, const auto &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].etiket != b[i].etiket)
                return false;
        return true;
    };
    // The options are replaced only when they differ, so a refresh with the same header leaves the
    // selectors' lists alone.
    if (!ayni(markalar, marka_->ogeler()))
        marka_->setOgeler(markalar);
    if (!ayni(kategoriler, kategori_->ogeler()))
        kategori_->setOgeler(kategoriler);
    if (!ayni(depolar, depo_->ogeler()))
        depo_->setOgeler(depolar);
    // The values follow the options, so that each is set against the list it belongs to.
    marka_->setDeger(sorgu.marka);
    kategori_->setDeger(sorgu.kategori);
    durum_->setDeger(sorgu.durum);
    depo_->setDeger(sorgu.depoId);
    kartDurum_->setDeger(sorgu.kartDurum);
    barkod_->setDeger(sorgu.barkodlu);
    // The cast holds because the constructor stores nothing but a GelismisDugmesi in this pointer.
    // The header's type is the base class, as the button's own class is local to this source.
    static_cast<GelismisDugmesi *>(gelismisDugmesi_)->vurguAyarla(gelismisGorunur);
    // The badge tells of advanced filters that are at work while the panel is closed: two of them
    // show "2", none leaves it empty.
    const int n = sorgu.gelismisFiltre();
    rozet_->metinAyarla(n >= 1 ? QString::number(n) : QString());
    // Offered only when there is at least one filter to clear.
    temizle_->setVisible(sorgu.acikFiltre() >= 1);
    gelismisPanel_->setVisible(gelismisGorunur);
}

} // namespace tarvix
