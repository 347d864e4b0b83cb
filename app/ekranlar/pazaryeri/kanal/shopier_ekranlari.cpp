/*
 * Draws two Shopier views from server JSON: the detail window of one order and the tab that opens
 * the shop's categories. Both throw away their content and build it anew when their state changes;
 * the window reads its order by itself, while the tab follows the degisti signal of its
 * controller. Writes start only in the tab: ac asks for consent, passes the choice to the
 * controller and reports the outcome, and yenile does the same without the question. Coroutines
 * that touch a widget after a wait hold it in a QPointer and test it first, since the user may
 * have closed it meanwhile.
 */
#include "app/ekranlar/pazaryeri/kanal/shopier_ekranlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayarlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_metinleri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The label is made without a parent. Adding it to a layout that sits on a widget hands over its
// ownership, so each result has to end up in such a layout.
QLabel *shYazi(const QString &metin, int piksel = 13, QRgb renk = Tema::Palet::gri900,
               QFont::Weight agirlik = QFont::Normal) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

// The note box of the Shopier screens: neutral by default, amber for a warning.
QWidget *shNot(const QString &metin, QWidget *eylem = nullptr, QRgb renk = Tema::Palet::gri700,
               QRgb zemin = Tema::Palet::gri50) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("shpNot"));
    // The rule names the object, so the background stays on this frame and does not spread to the
    // label or the button inside it.
    k->setStyleSheet(
        QStringLiteral("#shpNot{background:%1;border-radius:10px;}").arg(Tema::stilRengi(zemin)));
    auto *d = new QHBoxLayout(k);
    d->setContentsMargins(12, 8, 12, 8);
    d->addWidget(shYazi(metin, 13, renk), 1);
    if (eylem)
        d->addWidget(eylem);
    return k;
}

QWidget *shUyari(const QString &metin, QWidget *eylem = nullptr) {
    return shNot(metin, eylem, Tema::Palet::amber800, Tema::Palet::amber100);
}

DpxPill *shPill(const QString &metin, QRgb renk) {
    // One colour sets the whole pill: the text takes it in full and the ground takes it at 12 %
    // opacity.
    QColor arka = QColor::fromRgba(renk);
    arka.setAlphaF(0.12);
    return new DpxPill(metin, arka, QColor::fromRgba(renk));
}

void shSatir(QGridLayout *g, const QString &etiket, QWidget *deger) {
    // The row number is taken once, before anything is added, because the first addWidget raises
    // rowCount and would push the value one row down. An empty QGridLayout already counts one row,
    // so the first pair lands in row 1, the second in row 2, and row 0 stays empty.
    const int r = g->rowCount();
    QLabel *e = shYazi(etiket, 12, Tema::Palet::gri500);
    e->setFixedWidth(120);
    g->addWidget(e, r, 0, Qt::AlignTop);
    g->addWidget(deger, r, 1);
}

void shSatir(QGridLayout *g, const QString &etiket, const QString &deger) {
    shSatir(g, etiket, shYazi(deger));
}

// Chooses by fin_durum. With "yok" the note says that Shopier gave no statement; any other value
// than "tamam", an empty one included, says that it has not been fetched yet. In both cases
// commission and shipping are estimates. Only "tamam" draws the breakdown.
QWidget *finans(const Json &s) {
    const QString durum = kanalMetni(s, "fin_durum");
    if (durum == u"yok")
        return shNot(QStringLiteral(
            "Shopier bu sipariş için finansal döküm vermedi; komisyon ve kargo varsayılanlarla "
            "tahmin edildi (~)."));
    if (durum != u"tamam")
        return shNot(
            QStringLiteral("Finansal döküm henüz alınmadı (her çekimde yeniden denenir); komisyon ve kargo "
                           "şimdilik tahmini (~)."));
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("shpFinans"));
    k->setStyleSheet(QStringLiteral("#shpFinans{border:1px solid %1;border-radius:10px;}")
                         .arg(Tema::stilRengi(Tema::Palet::gri200)));
    auto *d = new QVBoxLayout(k);
    d->setContentsMargins(12, 10, 12, 10);
    d->addWidget(shYazi(QStringLiteral("Shopier finansal dökümü"), 14, Tema::Palet::gri900, QFont::DemiBold));
    auto *parcalar = new QWidget;
    auto *p = new SarmaliDuzen(16, 6, false, parcalar);
    // Adds one labelled amount, or nothing when the field is null or reads as empty text, so a
    // figure the server did not send is left out and not shown as zero. kesinti selects the
    // expense format for deductions.
    const auto parca = [&](const char *baslik, const char *anahtar, bool kesinti,
                           QRgb renk = Tema::Palet::gri900) {
        const Json &v = azAlan(s, anahtar);
        if (v.is_null() || azS(v).isEmpty())
            return;
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, 4);
        h->addWidget(shYazi(QString::fromUtf8(baslik) + QStringLiteral(": "), 12, Tema::Palet::gri500));
        h->addWidget(shYazi(kesinti ? pzmGider(azD(v)) : azPara(azD(v)), 13, renk, QFont::Bold));
        p->addWidget(w);
    };
    parca("Brüt", "brut_hakedis", false);
    parca("Hizmet bedeli", "hizmet_bedeli", true);
    parca("Kargo", "kargo_kesinti", true);
    parca("KDV", "kdv_kesinti", true);
    parca("Stopaj", "stopaj_kesinti", true);
    // Instalment interest appears as a deduction only when taksit_faiz_satici is 1, the case in
    // which the seller bears it. With another value the amount is left out even if taksit_faiz is
    // filled.
    if (azI(azAlan(s, "taksit_faiz_satici")) == 1)
        parca("Taksit faizi (satıcı)", "taksit_faiz", true);
    parca("Net hakediş", "net_hakedis", false, Tema::Palet::yesil700);
    d->addWidget(parcalar);
    return k;
}

// The body of the order dialog. Its state is the pair veri_ and hata_: data present draws the
// order, otherwise an error draws its text with a retry button, and with neither the loading line
// shows. Each change of the pair has to be followed by ciz to become visible.
class ShopierDetayPenceresi : public QWidget {
public:
    ShopierDetayPenceresi(Kapsayici &oturum, QString no) : istemci_(oturum), no_(std::move(no)) {
        setObjectName(QStringLiteral("shopier-siparis-detay"));
        // A QWidget subclass paints no style sheet background by itself; without this attribute
        // the white rounded ground set below would be missing.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#shopier-siparis-detay{background:%1;border-radius:16px;}")
                          .arg(Tema::stilRengi(Tema::Palet::beyaz)));
        auto *d = new QVBoxLayout(this);
        d->setContentsMargins(20, 16, 20, 16);
        auto *ust = new QHBoxLayout;
        ust->addWidget(
            shYazi(QStringLiteral("Shopier Sipariş Detayı"), 17, Tema::Palet::gri900, QFont::DemiBold), 1);
        auto *kapat = new DpxDugme({.simge = Ikon{0xf00d},
                                    .eylem = [this] { dpxDiyalogKapat(this); },
                                    .ipucu = QStringLiteral("Kapat")});
        ust->addWidget(kapat);
        d->addLayout(ust);
        kaydirma_ = dpxKaydirmaAlani();
        kaydirma_->viewport()->setAutoFillBackground(false);
        kaydirma_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
        d->addWidget(kaydirma_, 1);
        auto *alt = new QHBoxLayout;
        alt->addStretch(1);
        auto *panel = new DpxDugme(
            {.etiket = QStringLiteral("Panelde aç"),
             .simge = Ikon{0xf35d},
             .eylem =
                 [this] {
                     // veri_ is read at the moment of the click. Before the order has loaded the
                     // date is empty, and the panel address then carries the search alone, without
                     // month and year.
                     pzmWebAc(shopierSiparisPanelYolu(
                         no_, veri_ ? kanalMetni(azAlan(*veri_, "siparis"), "siparis_tarih") : QString()));
                 },
             .ipucu = QStringLiteral("Fatura işlemleri web panelindedir")});
        panel->setObjectName(QStringLiteral("shp-panel"));
        alt->addWidget(panel);
        alt->addWidget(new DpxDugme({.etiket = QStringLiteral("Kapat"), .eylem = [this] {
                                         dpxDiyalogKapat(this);
                                     }}));
        d->addLayout(alt);
        // Has to come last: yukle paints at once through kaydirma_, before its first wait.
        yukle();
    }
    QSize sizeHint() const override { return {760, 720}; }
    // The window keeps its size while its content loads.
    bool hasHeightForWidth() const override { return false; }

    void yukle() {
        // Clearing the error before painting makes a retry show the loading line again instead of
        // the old message.
        hata_.reset();
        ciz();
        // The lambda captures nothing and takes the pointer as a parameter. Parameters are kept in
        // the coroutine's frame, while captures would live in the temporary lambda and be gone
        // after the first wait. The client is copied into a local for the same reason: the read
        // must not depend on a window that may close.
        [](QPointer<ShopierDetayPenceresi> ben) -> QCoro::Task<> {
            const KanalIstemci istemci = ben->istemci_;
            AzSorgu q{{QStringLiteral("siparis_no"), ben->no_}};
            QCoro::Task<KanalOkumasi> okuma =
                kanalOku(istemci, QStringLiteral("/kanal-shopier/siparis/detay"), std::move(q));
            KanalOkumasi okunan = co_await std::move(okuma);
            // The dialog may have been closed and deleted during the read; past this point ben is
            // used without further tests, as no other wait follows.
            if (!ben)
                co_return;
            if (okunan.veri)
                ben->veri_ = std::move(okunan.veri);
            else
                ben->hata_ = okunan.hata;
            ben->ciz();
        }(this);
    }

private:
    void ciz() {
        auto *w = new QWidget;
        auto *d = dpxDikeyDuzen(w, 12, {0, 0, 8, 0});
        if (!veri_) {
            if (hata_)
                d->addWidget(new DpxBos(
                    {.simge = Ikon{0xf071},
                     .metin = *hata_,
                     .eylemler = {new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [this] {
                                                    yukle();
                                                }})}}));
            else
                d->addWidget(shYazi(QStringLiteral("Yükleniyor…"), 14, Tema::Palet::gri500));
        } else {
            icerik(d, *veri_);
        }
        d->addStretch(1);
        // The old content is taken out first because QScrollArea::setWidget deletes the widget it
        // replaces at once. That would hit the retry button in the middle of its own click, which
        // runs yukle and then this method. deleteLater postpones the deletion until control is
        // back in the event loop.
        if (QWidget *eski = kaydirma_->takeWidget())
            eski->deleteLater();
        kaydirma_->setWidget(w);
    }

    static void icerik(QVBoxLayout *d, const Json &v) {
        // The answer is split in two: s is the order as stored, ozet holds the totals. The figures
        // below are shown as the server sent them; nothing is added up here.
        const Json s = azM(azAlan(v, "siparis"));
        const Json ozet = azM(azAlan(v, "ozet"));
        // Affects the net profit cells only, in the rows and in the total, which then show a dash.
        // Sales, commission and cost stay visible.
        const bool karDisi = azAlan(ozet, "kar_disi") == Json(true);
        auto *bas = new QHBoxLayout;
        auto *sol = new QVBoxLayout;
        sol->addWidget(shYazi(u'#' + kanalMetni(s, "siparis_no"), 18, Tema::Palet::gri900, QFont::Bold));
        // Collects the small line under the order number from the parts that apply. A credit card
        // order in instalments and in USD gives "Kredi kartı · taksitli · USD"; TRY is left out as
        // the ordinary case, and an unknown payment method is shown as it came.
        QStringList alt;
        const QString odeme = kanalMetni(s, "odeme_yontemi");
        if (!odeme.isEmpty())
            alt << (odeme == u"creditCard"  ? QStringLiteral("Kredi kartı")
                    : odeme == u"debitCard" ? QStringLiteral("Banka kartı")
                                            : odeme);
        if (azI(azAlan(s, "taksitli")) == 1)
            alt << QStringLiteral("taksitli");
        if (const QString pb = kanalMetni(s, "para_birimi"); !pb.isEmpty() && pb != u"TRY")
            alt << pb;
        sol->addWidget(shYazi(alt.join(QStringLiteral(" · ")), 12, Tema::Palet::gri500));
        bas->addLayout(sol, 1);
        auto *sag = new QVBoxLayout;
        // The status at the top level of the answer goes first; the order's own siparis_durum
        // stands in when that one is empty.
        const QString durum =
            kanalMetni(v, "durum").isEmpty() ? kanalMetni(s, "siparis_durum") : kanalMetni(v, "durum");
        sag->addWidget(shPill(durum, Tema::Palet::gri600), 0, Qt::AlignRight);
        // The amount is written out for a partial refund only; other refund types add no line
        // here.
        if (kanalMetni(s, "iade_tipi") == u"partial")
            sag->addWidget(shYazi(QStringLiteral("Kısmi iade: ") + azPara(azD(azAlan(s, "iade_toplam"))), 12,
                                  Tema::Palet::kirmizi600));
        bas->addLayout(sag);
        d->addLayout(bas);

        auto *iki = new QHBoxLayout;
        iki->setSpacing(24);
        auto *g1 = new QGridLayout, *g2 = new QGridLayout;
        for (QGridLayout *g : {g1, g2}) {
            g->setVerticalSpacing(6);
            g->setColumnStretch(1, 1);
        }
        shSatir(g1, QStringLiteral("Sipariş tarihi"),
                kanalMetni(s, "siparis_tarih").isEmpty() ? QStringLiteral("—")
                                                         : azTarih(kanalMetni(s, "siparis_tarih")));
        shSatir(g1, QStringLiteral("Müşteri"), kanalTire(kanalMetni(s, "musteri_isim")));
        shSatir(g1, QStringLiteral("Teslimat"),
                kanalBirlesik(s, {"teslimat_adres", "teslimat_ilce", "teslimat_il"}));
        QString kargo = kanalTire(shopierKargoAdi(kanalMetni(s, "kargo_firma")));
        // The shipping method goes on a second line of the same cell. Any non-empty value other
        // than "contracted" is named as the standard method; an empty one adds no line.
        if (const QString y = kanalMetni(s, "kargo_yontemi"); !y.isEmpty())
            kargo += u'\n' + (y == u"contracted" ? QStringLiteral("Shopier anlaşmalı kargo")
                                                 : QStringLiteral("Standart (satıcı)"));
        shSatir(g1, QStringLiteral("Kargo"), kargo);
        if (!kanalMetni(s, "kargo_kodu").isEmpty())
            shSatir(g1, QStringLiteral("Kargo kodu"), kanalMetni(s, "kargo_kodu"));
        if (const QString takip = kanalMetni(s, "kargo_takip_no"); !takip.isEmpty()) {
            const QString url = kanalMetni(s, "kargo_takip_url");
            // The number becomes a link only when the address begins with "http", which covers
            // https too. With an empty or otherwise formed address the number is still shown, as
            // plain text.
            if (url.startsWith(QStringLiteral("http")))
                shSatir(g1, QStringLiteral("Takip no"), new DpxBaglanti(takip, [url] { pzmWebAc(url); }));
            else
                shSatir(g1, QStringLiteral("Takip no"), takip);
        }
        if (!kanalMetni(s, "musteri_notu").isEmpty())
            shSatir(g1, QStringLiteral("Müşteri notu"), kanalMetni(s, "musteri_notu"));
        for (const auto &[etiket, deger] : kanalFaturaSatirlari(s))
            shSatir(g2, etiket, deger);
        // The order of the tests matters: an existing invoice wins over the "kesilemez" mark, and
        // whatever is left counts as not yet issued.
        shSatir(g2, QStringLiteral("Fatura"),
                azAlan(v, "fatura_var") == Json(true)     ? QStringLiteral("Var (panelde görüntülenir)")
                : kanalMetni(v, "fatura") == u"kesilemez" ? QStringLiteral("Kesilmez (tam iade)")
                                                          : QStringLiteral("Kesilmedi"));
        iki->addLayout(g1, 1);
        iki->addLayout(g2, 1);
        d->addLayout(iki);
        d->addWidget(finans(s));

        const QList<Json> satirlar = azL(azAlan(v, "satirlar"));
        if (satirlar.isEmpty()) {
            d->addWidget(new DpxBos(Ikon{0xf466}, QStringLiteral("Kalem yok.")));
        } else {
            auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                                    DpxSutun::sabit(QStringLiteral("Adet"), 60, true),
                                    DpxSutun::sabit(QStringLiteral("Satış"), 100, true),
                                    DpxSutun::sabit(QStringLiteral("Komisyon"), 110, true),
                                    DpxSutun::sabit(QStringLiteral("Maliyet"), 100, true),
                                    DpxSutun::sabit(QStringLiteral("Net kâr"), 100, true)},
                                   680);
            QList<DpxSatir> hucreler;
            for (const Json &r : satirlar) {
                // Builds the grey second line of the product cell: the choices made, the Shopier
                // product id and the missing match, each only if it applies. When none does, the
                // cell keeps a single line.
                QStringList alt2;
                for (const char *a : {"secim", "secenekler"})
                    if (!kanalMetni(r, a).isEmpty())
                        alt2 << kanalMetni(r, a);
                if (!kanalMetni(r, "urun_id").isEmpty())
                    alt2 << QStringLiteral("Shopier ürün ") + kanalMetni(r, "urun_id");
                // Tested against true, so a row without the field is reported as unmatched as
                // well.
                if (azAlan(r, "eslesme_var") != Json(true))
                    alt2 << QStringLiteral("stok kartıyla eşlenmedi");
                QList<DpxHucreSatiri> urun{
                    DpxHucreSatiri{DpxParca::metin(kanalMetni(r, "baslik"), {.agirlik = QFont::DemiBold})}};
                if (!alt2.isEmpty())
                    urun << DpxHucreSatiri{
                        DpxParca::metin(alt2.join(QStringLiteral(" · ")),
                                        {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::gri500)})};
                // Doubtful figures are marked rather than hidden: " ~" follows a commission unless
                // komisyon_api is true, and a cost that is not known reads "yok", so it can't be
                // taken for a cost of zero.
                hucreler << DpxSatir{
                    DpxHucre::satirlar(urun),
                    kanalMetni(r, "adet"),
                    azPara(azD(azAlan(r, "satis"))),
                    azPara(azD(azAlan(r, "komisyon"))) +
                        (azAlan(r, "komisyon_api") == Json(true) ? QString() : QStringLiteral(" ~")),
                    azAlan(r, "maliyet_var") == Json(true) ? azPara(azD(azAlan(r, "maliyet")))
                                                           : QStringLiteral("yok"),
                    karDisi ? QStringLiteral("—") : azPara(azD(azAlan(r, "net_kar")))};
            }
            // The second argument is the total row. It comes from ozet and not from the rows
            // above; its quantity cell is left empty.
            t->satirlariAyarla(
                hucreler,
                DpxSatir{QStringLiteral("Toplam"), QString(), azPara(azD(azAlan(ozet, "satis"))),
                         azPara(azD(azAlan(ozet, "komisyon"))), azPara(azD(azAlan(ozet, "maliyet"))),
                         karDisi ? QStringLiteral("—") : azPara(azD(azAlan(ozet, "net_kar")))});
            // The table sits inside kaydirma_, which does the scrolling for the whole window.
            t->kendiKaydirirAyarla(false);
            d->addWidget(t);
        }
        // Spells out the profit formula with the order's own shipping cost, again with " ~" unless
        // kargo_api is true. The interest term is added only for a diger above zero: shipping 40
        // by estimate and interest 5 read as "kargo (40 ~) − taksit faizi (5)", with both amounts
        // in money format.
        QString aciklama = QStringLiteral("Net kâr = satış − maliyet − komisyon − kargo (") +
                           azPara(azD(azAlan(ozet, "kargo"))) +
                           (azAlan(ozet, "kargo_api") == Json(true) ? QString() : QStringLiteral(" ~")) +
                           u')';
        if (azD(azAlan(ozet, "diger")) > 0)
            aciklama += QStringLiteral(" − taksit faizi (") + azPara(azD(azAlan(ozet, "diger"))) + u')';
        aciklama += QStringLiteral(" − ödenecek KDV − stopaj. Satış KDV'si %20 varsayılır.");
        d->addWidget(shYazi(aciklama, 12, Tema::Palet::gri500));
        // The entries keep the order in which the server sent them, and the heading is left out
        // together with an empty list.
        const QList<Json> gecmis = azL(azAlan(v, "gecmis"));
        if (!gecmis.isEmpty()) {
            d->addWidget(shYazi(QStringLiteral("Geçmiş"), 14, Tema::Palet::gri900, QFont::DemiBold));
            for (const Json &g : gecmis)
                d->addWidget(shYazi(kanalMetni(g, "tarih") + QStringLiteral(" — ") + kanalMetni(g, "durum"),
                                    13, Tema::Palet::gri700));
        }
    }

    KanalIstemci istemci_;
    QString no_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    QScrollArea *kaydirma_;
};

} // namespace

// Makes the path of the web panel's order list, narrowed to one order. Spaces are exempt from the
// percent encoding and then turned into plus signs, while a real plus is encoded before that, so
// the two stay apart: "A 1+2" becomes "A+1%2B2".
QString shopierSiparisPanelYolu(const QString &no, const QString &siparisTarihi) {
    QUrlQuery q;
    QString yol = QStringLiteral("/shopier/siparisler?arama=") +
                  QString::fromLatin1(QUrl::toPercentEncoding(no, " ")).replace(u' ', u'+');
    // Tries one date form after another until one is valid. "2024-05-03 14:20" adds
    // "&ay=5&yil=2024", with the month unpadded. An empty or unreadable date fails all of them,
    // and the path then carries only the search.
    QDateTime t = QDateTime::fromString(siparisTarihi.trimmed(), Qt::ISODate);
    if (!t.isValid())
        t = QDateTime::fromString(siparisTarihi.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!t.isValid())
        t = QDateTime::fromString(siparisTarihi.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime(QDate::fromString(siparisTarihi.trimmed(), Qt::ISODate), QTime(0, 0));
    if (t.isValid())
        yol += QStringLiteral("&ay=") + QString::number(t.date().month()) + QStringLiteral("&yil=") +
               QString::number(t.date().year());
    return yol;
}

QString shopierKargoAdi(const QString &kod) {
    // Built once, on the first call. The lookup is case sensitive, so "interGlobal" has to match
    // as written. An unknown code comes back unchanged, which keeps a new carrier readable, and an
    // empty code comes back empty.
    static const QHash<QString, QString> kAdlar{
        {QStringLiteral("yurtici"), QStringLiteral("Yurtiçi Kargo")},
        {QStringLiteral("mng"), QStringLiteral("MNG Kargo")},
        {QStringLiteral("ptt"), QStringLiteral("PTT Kargo")},
        {QStringLiteral("aras"), QStringLiteral("Aras Kargo")},
        {QStringLiteral("surat"), QStringLiteral("Sürat Kargo")},
        {QStringLiteral("ups"), QStringLiteral("UPS")},
        {QStringLiteral("fedex"), QStringLiteral("FedEx")},
        {QStringLiteral("dhl"), QStringLiteral("DHL")},
        {QStringLiteral("tnt"), QStringLiteral("TNT")},
        {QStringLiteral("pts"), QStringLiteral("PTS")},
        {QStringLiteral("aramex"), QStringLiteral("Aramex")},
        {QStringLiteral("interGlobal"), QStringLiteral("InterGlobal")},
        {QStringLiteral("hepsijet"), QStringLiteral("HepsiJet")},
        {QStringLiteral("other"), QStringLiteral("Diğer")}};
    return kAdlar.value(kod, kod);
}

QCoro::Task<> shopierSiparisDetayAc(QWidget *baglam, Kapsayici &oturum, QString no) {
    // oturum is used only here, before the wait; no is taken by value since a coroutine's
    // reference parameters may be gone after a suspension. The task lasts as long as the dialog's
    // own task.
    auto *p = new ShopierDetayPenceresi(oturum, std::move(no));
    QCoro::Task<QVariant> ac = dpxDiyalogAc(baglam, p);
    co_await std::move(ac);
}

// --- categories ---------------------------------------------------------------------------------

ShopierKategoriSekmesi::ShopierKategoriSekmesi(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), d_(new ShopierKategoriDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("shp-kategoriler"));
    dpxDikeyDuzen(this);
    // The signal is connected before the load starts, as a QCoro coroutine runs at once up to its
    // first wait and could already report a change. The ciz call after it gives the tab content
    // while the read is still going on.
    connect(d_, &ShopierKategoriDenetleyici::degisti, this, &ShopierKategoriSekmesi::ciz);
    QCoro::Task<> t = d_->yukle();
    ciz();
}

void ShopierKategoriSekmesi::ciz() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    const ShopierKategoriDenetleyici &k = *d_;
    // Without data the tab shows either the error with a retry button or the loading line, and
    // nothing below is reached.
    if (!k.veri()) {
        if (k.hata())
            d->addWidget(new DpxBos(
                {.simge = Ikon{0xf071},
                 .metin = *k.hata(),
                 .eylemler = {new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [this] {
                                                QCoro::Task<> t = d_->yukle();
                                            }})}}));
        else
            d->addWidget(shYazi(QStringLiteral("Yükleniyor…"), 14, Tema::Palet::gri500));
    } else {
        const Json &v = *k.veri();
        // An error after an earlier success does not clear the tab: it goes above the list, which
        // is still drawn from the last data.
        if (k.hata())
            d->addWidget(shUyari(*k.hata()));
        // This note does not end the method; the categories are listed below even without an
        // active connection.
        if (azAlan(v, "aktif") != Json(true))
            d->addWidget(shNot(
                QStringLiteral("Shopier bağlantısı aktif değil. Kategorileri Shopier'de açmak için önce "
                               "E-Ticaret API Ayarları'ndan Shopier'i bağlayın."),
                new DpxDugme({.etiket = QStringLiteral("Panelde aç"), .eylem = [] {
                                  pzmWebAc(QStringLiteral("/ayarlar/e-ticaret#pazaryeri"));
                              }})));
        // After a write with an open outcome the button offered here reads the state again and
        // does not repeat the write, which may already have gone through.
        if (k.belirsiz()) {
            auto *b = new DpxDugme({.etiket = QStringLiteral("Durumu yenile"), .eylem = [this] {
                                        QCoro::Task<> t = d_->yukle();
                                    }});
            b->setObjectName(QStringLiteral("shp-kat-durum"));
            d->addWidget(shUyari(ShopierKategoriDenetleyici::kBelirsiz, b));
        }
        const QList<Json> satirlar = azL(azAlan(v, "satirlar"));
        const qsizetype eksik = k.eksikler().size();
        const bool izin = k.eylemVar();
        // Empty while nothing runs; otherwise it names the running job: "yenile", "hepsi" or the
        // zelpa_id of the row being opened. The matching button changes its label, and all of
        // these buttons lose their action, so no second write can be started from the tab.
        const QString &mesgul = k.mesgul();
        auto *sondaki = new QWidget;
        auto *sd = dpxYatayDuzen(sondaki, 8);
        sd->addWidget(shYazi(kanalMetni(v, "son_senkron").isEmpty() ? QStringLiteral("hiç alınmadı")
                                                                    : azTarih(kanalMetni(v, "son_senkron")),
                             12, Tema::Palet::gri500));
        if (izin) {
            auto *yenileD =
                new DpxDugme({.etiket = mesgul == u"yenile" ? QStringLiteral("Alınıyor")
                                                            : QStringLiteral("Shopier'den Yenile"),
                              .eylem = mesgul.isEmpty() ? std::function<void()>([this] { yenile(); })
                                                        : std::function<void()>()});
            yenileD->setObjectName(QStringLiteral("shp-kat-yenile"));
            // Needs both an idle controller and at least one missing category. Passing no index to
            // ac means all the missing ones.
            auto *hepsi = new DpxDugme(
                {.etiket = mesgul == u"hepsi" ? QStringLiteral("Açılıyor")
                                              : QStringLiteral("Eksikleri Shopier'de Aç"),
                 .birincil = true,
                 .eylem = mesgul.isEmpty() && eksik > 0 ? std::function<void()>([this] { ac(std::nullopt); })
                                                        : std::function<void()>()});
            hepsi->setObjectName(QStringLiteral("shp-kat-hepsi"));
            sd->addWidget(yenileD);
            sd->addWidget(hepsi);
        }
        auto *govde = new QWidget;
        auto *g = dpxDikeyDuzen(govde, 10, {16, 12, 16, 14});
        g->addWidget(shYazi(QStringLiteral(
            "Kategorilerinizi bağladığınız Zelpa kategorileri Shopier dükkânınızda aynı adla "
            "açılır. Ürün Shopier'e gönderilirken kategori otomatik seçilir; eşleme gerekmez.")));
        auto *piller = new QHBoxLayout;
        piller->addWidget(
            shPill(QString::number(satirlar.size()) + QStringLiteral(" Zelpa kategorisi kullanılıyor"),
                   Tema::Palet::gri600));
        // The open count is derived, not sent: with 12 rows of which 5 are missing the pills read
        // 12, 7 and 5. With none missing the third pill is left out.
        piller->addWidget(
            shPill(QStringLiteral("Shopier'de açık ") + QString::number(satirlar.size() - eksik),
                   Tema::Palet::yesil700));
        if (eksik > 0)
            piller->addWidget(
                shPill(QStringLiteral("Açılmadı ") + QString::number(eksik), Tema::Palet::amber700));
        piller->addWidget(new DpxBaglanti(QStringLiteral("Kategorileri Zelpa'a bağla (panel)"),
                                          [] { pzmWebAc(QStringLiteral("/eticaret/kategori-marka")); }));
        piller->addStretch(1);
        g->addLayout(piller);
        if (kanalMetni(v, "site") == u"hata")
            g->addWidget(shUyari(QStringLiteral(
                "Site kategorileri okunamadı; yalnız Depo bağları listelendi. Biraz sonra yenileyin.")));
        // Skipped categories are not among the rows, so they get a note of their own with their
        // number.
        if (const qint64 atlanan = azI(azAlan(v, "atlanan")); atlanan > 0)
            g->addWidget(shNot(
                QString::number(atlanan) +
                QStringLiteral(" kategorinizin Zelpa bağı kontrol gerektiriyor (Zelpa'da en alt kategori "
                               "seçilmemiş ya da kategori kaldırılmış); bunlar Shopier'de açılmaz.")));
        if (satirlar.isEmpty()) {
            g->addWidget(new DpxBos(
                Ikon{0xf0e8}, QStringLiteral("Henüz Zelpa kategorisine bağlı (en alt) kategoriniz yok.")));
        } else {
            auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Zelpa kategorisi"), 3),
                                    DpxSutun::esnek(QStringLiteral("Sizin kategorileriniz"), 2),
                                    DpxSutun::esnek(QStringLiteral("Shopier'de"), 2),
                                    DpxSutun::sabit(QString(), 110)},
                                   820);
            t->setObjectName(QStringLiteral("shp-kat-tablo"));
            QList<DpxSatir> hucreler;
            for (int i = 0; i < satirlar.size(); ++i) {
                const Json &r = satirlar[i];
                QStringList kendi;
                if (const Json &kl = azAlan(r, "kategoriler"); kl.is_array())
                    for (const Json &e : kl)
                        kendi << azS(e);
                // A row counts as open as soon as it has a shopier_id; the pill, the Shopier title
                // and the button cell all follow from this one test.
                const bool acik = !kanalMetni(r, "shopier_id").isEmpty();
                QColor yesil = QColor::fromRgba(Tema::Palet::yesil700),
                       amber = QColor::fromRgba(Tema::Palet::amber700);
                QColor ya = yesil, aa = amber;
                ya.setAlphaF(0.12);
                aa.setAlphaF(0.12);
                DpxHucreSatiri shopier{
                    DpxParca::pill({.metin = acik ? QStringLiteral("Açık") : QStringLiteral("Açılmadı"),
                                    .arka = acik ? ya : aa,
                                    .yazi = acik ? yesil : amber})};
                if (acik)
                    shopier << DpxParca::metin(kanalMetni(r, "shopier_baslik"),
                                               {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::gri500)});
                // Stays blank for a category that is already open and for a user without the right
                // to act.
                DpxHucre dugme;
                if (!acik && izin) {
                    // The label is compared by id, since mesgul holds an id, but the action passes
                    // the index i. ac looks that index up again in the controller's data.
                    const QString id = kanalMetni(r, "zelpa_id");
                    dugme = DpxHucre::parca(
                        DpxParca::ad(mesgul == id ? QStringLiteral("Açılıyor") : QStringLiteral("Aç"),
                                     mesgul.isEmpty() ? std::function<void()>([this, i] { ac(i); })
                                                      : std::function<void()>(),
                                     600));
                }
                hucreler << DpxSatir{
                    DpxHucre::satirlar(
                        {DpxHucreSatiri{DpxParca::metin(kanalMetni(r, "ad"), {.agirlik = QFont::DemiBold})},
                         DpxHucreSatiri{
                             DpxParca::metin(kanalMetni(r, "yol"),
                                             {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::gri500)})}}),
                    kendi.isEmpty() ? QStringLiteral("—") : kendi.join(QStringLiteral(", ")),
                    DpxHucre::satirlar({shopier}), dugme};
            }
            t->satirlariAyarla(hucreler);
            t->kendiKaydirirAyarla(false);
            g->addWidget(t);
        }
        QString kapanis = QStringLiteral(
            "Shopier'de alt kategori yoktur; her Zelpa kategorisi tek bir Shopier kategorisi olur "
            "(aynı ad başka dalda da varsa üst kategori adı eklenir). Zelpa'a bağlı olmayan "
            "kategorideki ürünler Shopier'e kategorisiz gider.");
        // Names at most eight categories and adds "…" when there are more: ten give eight names
        // and the mark, exactly eight give no mark. The sentence around it states the full number.
        const auto liste = [](const QList<Json> &l) {
            QStringList b;
            for (qsizetype i = 0; i < l.size() && i < 8; ++i)
                b << kanalMetni(l[i], "baslik");
            return b.join(QStringLiteral(", ")) + (l.size() > 8 ? QStringLiteral("…") : QString());
        };
        if (const QList<Json> diger = azL(azAlan(v, "diger")); !diger.isEmpty())
            kapanis += QStringLiteral("\nShopier'de elle açtığınız ") + QString::number(diger.size()) +
                       QStringLiteral(" kategoriye dokunulmaz: ") + liste(diger) + u'.';
        if (const QList<Json> eski = azL(azAlan(v, "kullanilmayan")); !eski.isEmpty())
            kapanis += QStringLiteral("\nArtık kullanılmayan ") + QString::number(eski.size()) +
                       QStringLiteral(" Zelpa kategorisi Shopier'de duruyor (silinmez): ") + liste(eski) +
                       u'.';
        g->addWidget(shYazi(kapanis, 12, Tema::Palet::gri500));
        d->addWidget(new DpxKart(
            new DpxKartBasligi(Ikon{0xf0e8},
                               QColor(QLatin1String(pzmKanalEkraniRengi(QStringLiteral("shopier"))->primary)),
                               QStringLiteral("Shopier Kategorileri"), {}, sondaki),
            govde));
    }
    // The click that leads to a repaint may come from a button inside the old content, so that
    // content is removed from the layout now and deleted later, once the handler has returned.
    if (icerik_) {
        layout()->removeWidget(icerik_);
        icerik_->deleteLater();
    }
    icerik_ = w;
    layout()->addWidget(w);
}

namespace {

// A failed or open write of the categories is said; after a failure the list is read again.
QCoro::Task<> yazimHatasiGoster(QPointer<ShopierKategoriSekmesi> ben, KanalSonuc sonuc, QString baslik,
                                QString metin) {
    // An open outcome gets its own title in place of the caller's, as "could not be opened" would
    // claim more than is known.
    QCoro::Task<> h =
        dpxHata(ben, sonuc == KanalSonuc::hata ? baslik : QStringLiteral("Sonuç belirsiz"), metin);
    co_await std::move(h);
    // The pointer is tested again because the tab can go away while the dialog is up. With an open
    // outcome nothing is read here; that is left to the user.
    if (ben && sonuc == KanalSonuc::hata) {
        QCoro::Task<> y = ben->denetleyici().yukle();
        co_await std::move(y);
    }
}

} // namespace

void ShopierKategoriSekmesi::ac(std::optional<int> sira) {
    // Opens one category when sira is given, or all the missing ones when it is not; the empty
    // optional carries that meaning on to the controller.
    std::optional<Json> satir;
    if (sira) {
        // Without data value_or yields an empty object, so there are no rows and the index test
        // returns. The row is then copied, because a reload during the question could replace the
        // list it came from.
        const QList<Json> l = azL(azAlan(d_->veri().value_or(Json::object()), "satirlar"));
        if (*sira < 0 || *sira >= l.size())
            return;
        satir = l[*sira];
    }
    [](QPointer<ShopierKategoriSekmesi> ben, std::optional<Json> satir) -> QCoro::Task<> {
        // A write that is already running ends the attempt before the user is asked anything. As
        // in the order window, the state is passed as parameters and not captured.
        if (!ben || !ben->d_->mesgul().isEmpty())
            co_return;
        const ShopierKategoriDenetleyici::Onay o = ben->d_->onay(satir);
        // The explanatory text with the limit of 40 belongs to the bulk case; for a single row the
        // title and the items from onay have to suffice.
        QCoro::Task<bool> soru = dpxOnay(
            ben, o.baslik, QStringLiteral("Evet, aç"),
            {.metin = satir ? QString()
                            : QStringLiteral("Shopier dükkânınızda bu adlarla kategori açılır; "
                                             "alıcılar vitrinde görür. Bir seferde en çok 40 açılır."),
             .maddeler = o.maddeler});
        const bool evet = co_await std::move(soru);
        if (!ben || !evet)
            co_return;
        QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>> is = ben->d_->ac(satir);
        const std::optional<ShopierKategoriDenetleyici::Sonuc> s = co_await std::move(is);
        // An empty result means there is no outcome to report, so nothing is shown.
        if (!ben || !s)
            co_return;
        // Success has two forms. Without hatalar a passing notice is enough; with entries in it
        // the message and each error go on lines of their own in a dialog the user has to close.
        // Failed and open writes share yazimHatasiGoster.
        if (s->sonuc == KanalSonuc::tamam && s->hatalar.isEmpty()) {
            dpxBildirim(ben, s->metin);
        } else if (s->sonuc == KanalSonuc::tamam) {
            QCoro::Task<> h = dpxHata(ben, QStringLiteral("Shopier kategorileri"),
                                      s->metin + u'\n' + s->hatalar.join(u'\n'));
            co_await std::move(h);
        } else {
            QCoro::Task<> h = yazimHatasiGoster(ben, s->sonuc, QStringLiteral("Açılamadı"), s->metin);
            co_await std::move(h);
        }
    }(this, satir);
}

void ShopierKategoriSekmesi::yenile() {
    // Makes no busy test of its own, unlike ac: ciz gives the button no action while a job runs.
    [](QPointer<ShopierKategoriSekmesi> ben) -> QCoro::Task<> {
        QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>> is = ben->d_->yenile();
        const std::optional<ShopierKategoriDenetleyici::Sonuc> s = co_await std::move(is);
        if (!ben || !s)
            co_return;
        // Success only shows the message. The new list gets on screen through degisti, since ciz
        // is not called from here.
        if (s->sonuc == KanalSonuc::tamam) {
            dpxBildirim(ben, s->metin);
            co_return;
        }
        QCoro::Task<> h = yazimHatasiGoster(ben, s->sonuc, QStringLiteral("Alınamadı"), s->metin);
        co_await std::move(h);
    }(this);
}

} // namespace tarvix
