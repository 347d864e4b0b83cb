/*
 * Draws the material-needs form and turns each answer into a result body. hesapla() checks the
 * input, numbers the calculation and starts ihHesapla, which runs on unattended and comes back
 * through a callback; that callback stores the answer in sonuc_ and has sonucuCiz() draw it. The
 * product field switches between a search and the picked name, and is redrawn from urun_ whenever
 * that changes. Changing the product, the quantity or the stock box calculates nothing by itself:
 * the result on display stays until a newer calculation succeeds.
 */
#include "app/ekranlar/uretim/uretim_ihtiyac.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/uretim/ur_hata_metni.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// A function of its own instead of a coroutine lambda: the pointer and the text are copied into
// the coroutine's frame, so a search still waiting does not depend on the lambda that started it,
// which goes when the product field is redrawn.
QCoro::Task<QList<UrKart>> ihKartAra(UrIstemci *istemci, QString q) {
    co_return co_await istemci->kartAra(std::move(q));
}

// One calculation; the tab applies its answer only while it is the latest.
QCoro::Task<> ihHesapla(QPointer<UrIhtiyacSekmesi> sekme, UrIstemci *istemci, qint64 kartId, bool stokDus,
                        double miktar, std::function<void(std::optional<UrAgac>, QString)> bitti) {
    // Exactly one of the two is meant for the callback: a tree with an empty text, or no tree and
    // the text of the failure. Nobody awaits this task, so the exception has to be turned into
    // text here to reach the user.
    std::optional<UrAgac> sonuc;
    QString hata;
    try {
        sonuc = co_await istemci->ihtiyac(kartId, stokDus, miktar);
    } catch (...) {
        hata = urHataMetni(std::current_exception());
    }
    // The tab may have been closed during the wait. The callback works on its bare this pointer,
    // so this check has to come before the call.
    if (sekme)
        bitti(std::move(sonuc), hata);
}

DpxParca kirmiziKalin(const QString &metin) {
    return DpxParca::metin(metin, {.agirlik = QFont::Bold, .renk = QColor::fromRgba(kirmizi600)});
}

} // namespace

UrIhtiyacSekmesi::UrIhtiyacSekmesi(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("urIhtiyac"));
    // The parts stand one below the other: the form panel, the place for the result, then a
    // stretch that takes the spare height so that both stay at the top.
    auto *d = dpxDikeyDuzen(this, 12);

    auto *form = new UrPanel;
    auto *fd = dpxDikeyDuzen(form, 8, {14, 12, 14, 12});
    auto *satir = dpxYatayDuzen(nullptr, 12);
    auto *urunSutunu = new QVBoxLayout;
    urunSutunu->addWidget(urBaslik(QStringLiteral("Üretilecek ürün")));
    // A holder that stays while its content changes. Its horizontal layout is made here once, and
    // urunAlaniniCiz() counts on finding it.
    urunYeri_ = new QWidget;
    dpxYatayDuzen(urunYeri_);
    urunSutunu->addWidget(urunYeri_);
    satir->addLayout(urunSutunu, 3);
    auto *miktarSutunu = new QVBoxLayout;
    miktarSutunu->addWidget(urBaslik(QStringLiteral("Miktar")));
    miktar_ = urMiktarGirdisi(QStringLiteral("1"));
    miktar_->setObjectName(QStringLiteral("urIhtiyacMiktar"));
    miktar_->setFixedWidth(120);
    // Enter starts a calculation also while one runs: the newest one is shown.
    miktar_->setEnter([this] { hesapla(); });
    miktarSutunu->addWidget(miktar_);
    satir->addLayout(miktarSutunu);
    hesapla_ = new DpxDugme(
        {.etiket = QStringLiteral("Hesapla"), .simge = Ikon{0xf1ec}, .birincil = true, .eylem = [this] {
             hesapla();
         }});
    hesapla_->setObjectName(QStringLiteral("urHesapla"));
    satir->addWidget(hesapla_, 0, Qt::AlignBottom);
    fd->addLayout(satir);
    // Ticked from the start, so the stock is deducted unless the user says otherwise. The box is
    // read only when a calculation starts.
    stokDus_ =
        new DpxOnayKutusu(true, QStringLiteral("Mevcut yarı mamul stoğunu düş (yalnız eksik kısmı üret)"));
    stokDus_->setObjectName(QStringLiteral("urStokDus"));
    fd->addWidget(stokDus_);
    // Serves both the input check and a failed request. It starts hidden, and hesapla() hides it
    // again once the input has passed.
    hata_ = urEtiket(QString(), 12.5, QFont::Normal, kirmizi600);
    hata_->setObjectName(QStringLiteral("urIhtiyacHata"));
    hata_->setWordWrap(true);
    hata_->hide();
    fd->addWidget(hata_);
    d->addWidget(form);

    // Empty until the first calculation that brings an answer; sonucuCiz() fills it.
    sonucYeri_ = dpxDikeyDuzen();
    d->addLayout(sonucYeri_);
    d->addStretch();
    // Comes last because it needs urunYeri_ and its layout. With no product picked yet it puts up
    // the search.
    urunAlaniniCiz();
}

UrIhtiyacSekmesi::~UrIhtiyacSekmesi() = default;

// The quantity is encoded before it enters the query because QUrlQuery leaves characters such as a
// plus sign as they stand. A typed "2,5" for product 7 gives "kart_id=7&miktar=2%2C5".
QString UrIhtiyacSekmesi::agacAdresi(qint64 kartId, const QString &miktar) {
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("kart_id"), QString::number(kartId));
    q.addQueryItem(QStringLiteral("miktar"), QString::fromLatin1(QUrl::toPercentEncoding(miktar)));
    return QStringLiteral("/uretim/malzeme-ihtiyaci?") + q.query(QUrl::FullyEncoded);
}

// Copies the card before redrawing, since the redraw takes down the search field whose callback
// may have handed it over.
void UrIhtiyacSekmesi::urunSec(const UrKart &kart) {
    urun_ = kart;
    urunAlaniniCiz();
}

// Empties the field and builds it again from urun_: the search without a product, the name and the
// change link with one. Call it after every change of urun_.
void UrIhtiyacSekmesi::urunAlaniniCiz() {
    QLayout *l = urunYeri_->layout();
    // takeAt() hands the layout item over to the caller, so each one is deleted here. The stretch
    // at the end of a picked product has no widget and loses only its item.
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // This often runs inside a callback of the very widget being removed, so deleting it
            // at once would destroy it in the middle of its own call. Hiding it first keeps it
            // from showing beside its successor until the event loop deletes it.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (!urun_) {
        UrIstemci *istemci = &urIstemciProvider(oturum_);
        auto *o = new DpxOtomatik<UrKart>(
            {.ipucu = QStringLiteral("Ürün adı / kodu…"),
             .ara = [istemci](QString q) { return ihKartAra(istemci, std::move(q)); },
             .satir =
                 [](const UrKart &k) {
                     return DpxAcSatiri{k.ad, k.kod + QStringLiteral(" · ") +
                                                  (k.receteSayisi >= 1 ? QStringLiteral("reçeteli")
                                                                       : QStringLiteral("reçete yok"))};
                 },
             .secildi =
                 [this](const UrKart &k) {
                     urunSec(k);
                 }});
        o->setObjectName(QStringLiteral("urIhtiyacUrunAra"));
        l->addWidget(o);
        return;
    }
    QLabel *ad = urEtiket(urun_->ad + QStringLiteral(" · ") + urun_->kod, 13, QFont::Bold, gri900);
    ad->setObjectName(QStringLiteral("urIhtiyacUrun"));
    l->addWidget(ad);
    // Kept for a call after this field is made again.
    QPointer<UrIhtiyacSekmesi> ben(this);
    auto *degistir = new DpxBaglanti(QStringLiteral("Değiştir"), [ben] {
        if (!ben)
            return;
        ben->urun_.reset();
        ben->urunAlaniniCiz();
    });
    degistir->setObjectName(QStringLiteral("urIhtiyacDegistir"));
    l->addWidget(degistir);
    // The cast relies on the constructor having given urunYeri_ a horizontal layout. The stretch
    // keeps the name and the link together on the left.
    static_cast<QHBoxLayout *>(l)->addStretch();
}

// Starts a calculation with the form as it stands now. Input that is turned down returns before a
// number is taken, so a calculation already running remains the latest and is still shown.
void UrIhtiyacSekmesi::hesapla() {
    const double miktar = urMiktarOku(miktar_->metin());
    // Written as a negated comparison so that NaN is turned down together with zero and negative
    // numbers.
    if (!urun_ || !(miktar > 0)) {
        // What is wrong with the typed quantity is told first; the general sentence covers the
        // rest, such as a good quantity without a product.
        hata_->setText(urMiktarHatasi(miktar_->metin())
                           .value_or(QStringLiteral("Ürün seçin ve sıfırdan büyük miktar girin.")));
        hata_->show();
        return;
    }
    hata_->hide();
    // With two quick starts the first takes 1 and the second 2. If 1 ends last or first, it finds
    // nesil_ at 2 and is dropped, its error included. The number and the busy state must be set
    // before the call below: the coroutine starts running at once, and its callback clears the
    // busy state.
    const int no = ++nesil_;
    sonuncuSuruyor_ = true;
    mesgulAyarla();
    QPointer<UrIhtiyacSekmesi> ben(this);
    ihHesapla(ben, &urIstemciProvider(oturum_), urun_->id, stokDus_->deger(), miktar,
              [this, no](std::optional<UrAgac> sonuc, const QString &hata) {
                  // An older calculation that ends after a newer one started changes nothing.
                  if (no == nesil_) {
                      if (sonuc) {
                          // Stored before drawing, because sonucuCiz() reads sonuc_. On a failure
                          // neither is touched, so the previous result stays under the error text.
                          sonuc_ = std::move(sonuc);
                          sonucuCiz();
                      } else {
                          hata_->setText(hata);
                          hata_->show();
                      }
                      sonuncuSuruyor_ = false;
                      mesgulAyarla();
                  }
              });
}

// Must follow each change of sonuncuSuruyor_; the button does not watch it. Only the button is
// locked, the Enter key in the quantity field still reaches hesapla().
void UrIhtiyacSekmesi::mesgulAyarla() {
    hesapla_->setEtiket(mesgul() ? QStringLiteral("Hesaplanıyor") : QStringLiteral("Hesapla"));
    hesapla_->setEnabled(!mesgul());
}

// Needs sonuc_ to be set, as it is read without a check. The new body is built completely before
// it takes the old one's place.
void UrIhtiyacSekmesi::sonucuCiz() {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("urIhtiyacSonuc"));
    auto *d = dpxDikeyDuzen(w, 10);
    const UrAgac &a = *sonuc_;
    // The request went through but the calculation itself did not succeed. That counts as a
    // result: its reason stands in the body, without figures, and not in the form's error line.
    if (!a.basarili()) {
        QLabel *l = urEtiket(a.hata.isEmpty() ? QStringLiteral("Hesap yapılamadı.") : a.hata, 13, QFont::Bold,
                             kirmizi600);
        l->setObjectName(QStringLiteral("urIhtiyacBasarisiz"));
        l->setWordWrap(true);
        d->addWidget(l);
    } else {
        // Counts the materials that fall short, one for each row above zero: shortages of 0, 2.5
        // and 4 give "2 kalem", shown in red.
        int eksikSayisi = 0;
        for (const Json &h : a.hammaddeler)
            eksikSayisi += urD(azAlan(h, "eksik")) > 0;
        auto *ozet = new UrPanel;
        ozet->setObjectName(QStringLiteral("urIhtiyacOzet"));
        auto *od = new SarmaliDuzen(24, 10, false, ozet);
        od->setContentsMargins(14, 12, 14, 12);
        // An unknown cost shows as a dash, so it cannot be mistaken for a cost of zero.
        const auto tl = [](const std::optional<double> &x) {
            return x ? urTl(*x) : QStringLiteral("—");
        };
        od->addWidget(urDeger(QStringLiteral("Toplam maliyet"), tl(a.toplam)));
        od->addWidget(urDeger(QStringLiteral("Birim maliyet"), tl(a.birim)));
        if (a.giderBirim && *a.giderBirim > 0)
            od->addWidget(urDeger(QStringLiteral("Üretim gideri (birim)"), urTl(*a.giderBirim)));
        od->addWidget(urDeger(QStringLiteral("Hammadde"),
                              QString::number(a.hammaddeler.size()) + QStringLiteral(" kalem")));
        od->addWidget(urDeger(QStringLiteral("Eksik"),
                              QString::number(eksikSayisi) + QStringLiteral(" kalem"),
                              eksikSayisi > 0 ? std::optional<QRgb>(kirmizi600) : std::nullopt));
        // This flag is about materials without a cost and is separate from the count of short
        // materials above.
        if (a.eksik)
            od->addWidget(
                urDeger(QStringLiteral("Uyarı"), QStringLiteral("Bazı malzemelerin maliyeti yok"), amber600));
        d->addWidget(ozet);
        for (const QString &u : a.uyarilar) {
            QLabel *l = urEtiket(QStringLiteral("⚠ ") + u, 12.5, QFont::Normal, amber600);
            l->setObjectName(QStringLiteral("urIhtiyacUyari"));
            l->setWordWrap(true);
            d->addWidget(l);
        }
        auto *hm = new UrPanel;
        // No side margins here, so the table reaches the panel's edges; the heading brings its own
        // 14.
        auto *hd = dpxDikeyDuzen(hm, -1, {0, 12, 0, 0});
        QLabel *baslik = urEtiket(QStringLiteral("Hammaddeler"), 14, QFont::Bold, gri900);
        baslik->setContentsMargins(14, 0, 14, 0);
        hd->addWidget(baslik);
        auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Malzeme"), 4),
                                    DpxSutun::sabit(QStringLiteral("Gerekli"), 100, true),
                                    DpxSutun::sabit(QStringLiteral("Kullanılabilir"), 110, true),
                                    DpxSutun::sabit(QStringLiteral("Eksik"), 90, true),
                                    DpxSutun::sabit(QStringLiteral("Tutar"), 110, true)},
                                   760);
        tablo->setObjectName(QStringLiteral("urHammaddeler"));
        // The row builder is called after this function has returned, when a newer calculation may
        // have replaced sonuc_. It therefore holds its own list, which costs little as QList
        // shares its data until one side is changed.
        const QList<Json> satirlar = a.hammaddeler;
        // Rows are made when first shown: a result of thousands of materials is ready at once.
        tablo->satirKurucuAyarla(int(satirlar.size()), [satirlar](int i) -> DpxSatir {
            const Json &h = satirlar.at(i);
            // Read once for the row, as it decides the cell as well as filling it: a shortage is
            // red and bold, none is a dash. The cells below must keep the order of the table's
            // columns.
            const double eksik = urD(azAlan(h, "eksik"));
            return {DpxHucre::satirlar(
                        {{DpxParca::metin(urS(azAlan(h, "ad")))},
                         {DpxParca::metin(urS(azAlan(h, "kod")), {.renk = QColor::fromRgba(gri500)})}}),
                    urSayi(urD(azAlan(h, "gerekli"))) + u' ' + urS(azAlan(h, "birim")),
                    urSayi(urD(azAlan(h, "kullanilabilir"))),
                    eksik > 0 ? DpxHucre::parca(kirmiziKalin(urSayi(eksik)))
                              : DpxHucre::metin(QStringLiteral("—"), {.agirlik = QFont::Bold}),
                    urTl(urD(azAlan(h, "tutar")))};
        });
        hd->addWidget(tablo);
        d->addWidget(hm);
        // The panel appears only when the tree has semi-finished products; each line tells how
        // much is to be made and how much comes from stock.
        if (!a.yariMamuller.isEmpty()) {
            auto *ym = new UrPanel;
            ym->setObjectName(QStringLiteral("urYariMamuller"));
            auto *yd = dpxDikeyDuzen(ym, -1, {14, 12, 14, 12});
            yd->addWidget(urEtiket(QStringLiteral("Yarı mamuller"), 14, QFont::Bold, gri900));
            for (const Json &y : a.yariMamuller) {
                const QString birim = urS(azAlan(y, "birim"));
                yd->addWidget(urEtiket(urS(azAlan(y, "ad")) + QStringLiteral(" — üretilecek ") +
                                           urSayi(urD(azAlan(y, "uretilecek"))) + u' ' + birim +
                                           QStringLiteral(" (stoktan ") + urSayi(urD(azAlan(y, "stoktan"))) +
                                           u')',
                                       12.5, QFont::Normal, gri900));
            }
            d->addWidget(ym);
        }
        // The address is put together when the link is pressed, from the product and the quantity
        // text in the form at that moment, not from those the result was calculated with.
        auto *agac = new DpxBaglanti(QStringLiteral("Ağaç görünümü panelde"), [this] {
            siteyiAc(agacAdresi(urun_ ? urun_->id : 0, miktar_->metin()));
        });
        agac->setObjectName(QStringLiteral("urAgacGorunumu"));
        d->addWidget(agac, 0, Qt::AlignLeft);
    }
    urYerineKoy(sonucYeri_, sonucGovdesi_, w);
}

} // namespace tarvix
