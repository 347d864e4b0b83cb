/*
 * Shows one month of a channel's orders from the JSON the controller holds: two money tiles, a
 * toolbar, status chips, a table and its pager. The constructor makes the lasting widgets once and
 * ties the controller's degisti signal to ciz, which refills them on each change as soon as there
 * is data. User input takes the other way: arrows, search, chips and pages call the controller and
 * leave the widgets to the next repaint. A clicked row is turned into an order number through
 * satirNolari_ and handed to the callback. The controller is held by reference, so it has to
 * outlive this widget.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_govdesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

double tutarOku(const Json &v) {
    return azD(v);
}

} // namespace

KanalSiparisGovdesi::KanalSiparisGovdesi(Kapsayici &, KanalSiparisDenetleyici &d,
                                         std::function<void(const QString &)> ac, QWidget *ust)
    : QWidget(ust), d_(d), ac_(std::move(ac)) {
    // No stretch under the content: the body takes the whole height it is given.
    eski_ = kanalEskiBandi(this);
    // The label in eski_ is passed in, so it has to exist first. The lambda starts a load and
    // drops the Task at once, which is fine with QCoro: the coroutine runs on after its Task
    // object is gone. The constructor itself starts no load.
    iskelet_ = kanalSekmeIskeleti(
        this, eski_, [this] { QCoro::Task<> t = d_.yukle(); }, false);
    QWidget *icerik = iskelet_.icerik;
    QVBoxLayout *ic = iskelet_.ic;
    auto *kpiler = kpiler_ = new QHBoxLayout;
    kpiler->setSpacing(12);
    ciro_ =
        new DpxKpi({.simge = Ikon{0xf201}, .ton = DpxRenk::mavi, .baslik = QStringLiteral("Ciro")}, icerik);
    kar_ = new DpxKpi({.simge = Ikon{0xf3d1}, .ton = DpxRenk::yesil, .baslik = QStringLiteral("Net kâr")},
                      icerik);
    kpiler->addWidget(ciro_, 1);
    kpiler->addWidget(kar_, 1);
    ic->addLayout(kpiler);

    auto *kartIci = new QWidget;
    auto *k = dpxDikeyDuzen(kartIci, 12, {16, 14, 16, 14});
    auto *arac = new QHBoxLayout;
    arac->setSpacing(8);
    auto *geri =
        new DpxDugme({.simge = Ikon{0xf053}, .eylem = [this] { d_.ayKaydir(-1); }, .ipucu = "Önceki ay"});
    geri->setObjectName(QStringLiteral("ks-ay-geri"));
    ay_ = dpxPikselEtiketi({}, 15, QFont::DemiBold, Tema::Palet::gri900, kartIci);
    ay_->setMinimumWidth(120);
    ay_->setAlignment(Qt::AlignCenter);
    auto *ileri =
        new DpxDugme({.simge = Ikon{0xf054}, .eylem = [this] { d_.ayKaydir(+1); }, .ipucu = "Sonraki ay"});
    ileri->setObjectName(QStringLiteral("ks-ay-ileri"));
    arama_ = new DpxGirdi(
        {.ipucu = QStringLiteral("Sipariş, müşteri, takip, ürün"), .degisti = [this](const QString &m) {
             d_.aramaYaz(m);
         }});
    arama_->setObjectName(QStringLiteral("ks-arama"));
    arama_->setMinimumWidth(220);
    arac->addWidget(geri);
    arac->addWidget(ay_);
    arac->addWidget(ileri);
    arac->addSpacing(8);
    arac->addWidget(arama_, 1);
    k->addLayout(arac);
    cipler_ = new QWidget(kartIci);
    ciplerDuzeni_ = new SarmaliDuzen(6, 6, false, cipler_);
    k->addWidget(cipler_);
    bos_ = new DpxBos(Ikon{0xf01c}, QStringLiteral("Bu dönemde sipariş yok."), kartIci);
    k->addWidget(bos_);
    tablo_ = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Sipariş"), 2), DpxSutun::esnek(QStringLiteral("Müşteri"), 3),
         DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::sabit(QStringLiteral("Toplam"), 110, true),
         DpxSutun::sabit(QStringLiteral("Net kâr"), 110, true),
         DpxSutun::sabit(QStringLiteral("Durum"), 130)},
        860, kartIci);
    tablo_->setObjectName(QStringLiteral("ks-tablo"));
    // The table reports a row index, which means something only together with satirNolari_. The
    // bounds test drops an index that has no order number, and an empty ac_ makes the click do
    // nothing. With three orders listed, index 1 opens the second.
    connect(tablo_, &DpxTablo::satirTiklandi, this, [this](int satir) {
        if (satir >= 0 && satir < satirNolari_.size() && ac_)
            ac_(satirNolari_.at(satir));
    });
    k->addWidget(tablo_);
    sayfalama_ = new DpxSayfalama({.etiketli = true, .kenar = {}}, kartIci);
    sayfalama_->setObjectName(QStringLiteral("ks-sayfalama"));
    k->addWidget(sayfalama_);
    ic->addWidget(new DpxKart(kartIci));

    // Both steps stay at the end: ciz dereferences the tiles, the month label, the chip layout,
    // the table and the pager, so it may not run before they are made.
    connect(&d_, &KanalSiparisDenetleyici::degisti, this, &KanalSiparisGovdesi::ciz);
    ciz();
}

void KanalSiparisGovdesi::ciz() {
    const std::optional<Json> &veri = d_.veri();
    // Progress is asked for only when a load runs over data already on screen. During a first load
    // veri is empty, this passes false, and the skeleton call below decides what is seen.
    kanalIlerlemeAyarla(iskelet_.ilerleme, d_.yukleniyor() && veri);
    kanalEskiAyarla(eski_, bool(veri), d_.hata());
    // The next line dereferences veri, so the code relies on ayarla answering false whenever there
    // is no data.
    if (!iskelet_.ayarla(bool(veri), d_.hata()))
        return;
    const Json &v = *veri;
    ciro_->degerAyarla(azPara(azD(azAlan(v, "ciro"))), {});
    const double net = azD(azAlan(v, "net_kar"));
    // A loss shows in the red tone: the tile is made again only when the sign changes.
    if ((net < 0) != karEksi_) {
        // The tone is fixed when a tile is made, so a new tile takes the old one's place in the
        // row. kar_ must point to it before the value is set below. Going from 250 to -40 turns
        // the tile red; zero is not below zero and stays green.
        karEksi_ = net < 0;
        auto *yeni = new DpxKpi({.simge = Ikon{0xf3d1},
                                 .ton = karEksi_ ? DpxRenk::kirmizi : DpxRenk::yesil,
                                 .baslik = QStringLiteral("Net kâr")},
                                iskelet_.icerik);
        kpiler_->replaceWidget(kar_, yeni);
        delete kar_;
        kar_ = yeni;
    }
    kar_->degerAyarla(azPara(net), {});
    ay_->setText(kanalAyEtiketi(d_.ay(), d_.yil()));

    // The chips depend on the data, so the old ones go first; without this each repaint would add
    // another set.
    dpxDuzeniBosalt(ciplerDuzeni_);
    const Json gruplar = azM(azAlan(v, "gruplar"));
    const auto cip = [this](const QString &anahtar, const QString &etiket) {
        auto *c = new PzmCip(
            etiket, std::nullopt, d_.durum() == anahtar, QColor::fromRgba(Tema::Palet::mavi600),
            [this, anahtar] { d_.durumSec(anahtar); }, QString(), cipler_);
        c->setObjectName(QStringLiteral("ks-durum-") + anahtar);
        ciplerDuzeni_->addWidget(c);
    };
    // The empty key belongs to the chip for all orders, which is therefore the marked one while
    // the controller's durum is empty.
    cip(QString(), QStringLiteral("Tümü"));
    for (auto it = gruplar.begin(); it != gruplar.end(); ++it)
        cip(QString::fromStdString(it.key()), kanalCipEtiketi(it.value()));

    const QList<Json> satirlar = azL(azAlan(v, "siparisler"));
    bos_->setVisible(satirlar.isEmpty());
    tablo_->setVisible(!satirlar.isEmpty());
    satirNolari_.clear();
    QList<DpxSatir> hucreler;
    for (const Json &r : satirlar) {
        const QString no = azS(azAlan(r, "siparis_no"));
        // Filled in the same loop as hucreler, so both lists keep the same order and length, which
        // the click handler depends on.
        satirNolari_ << no;
        // Only a real JSON true counts here. A missing field or the number 1 leaves the profit
        // visible instead of the dash.
        const bool disi = azAlan(r, "kar_disi") == Json(true);
        // The six cells follow the column order given in the constructor. The status text comes
        // from gruplar, the object behind the chips, looked up by the row's durum.
        hucreler << DpxSatir{DpxHucre::metin(no, {.renk = QColor::fromRgba(Tema::Palet::mavi600)}),
                             azS(azAlan(r, "musteri")),
                             azTarih(azS(azAlan(r, "tarih"))),
                             azPara(tutarOku(azAlan(r, "toplam"))),
                             disi ? QStringLiteral("—") : azPara(tutarOku(azAlan(r, "net_kar"))),
                             azS(azAlan(azAlan(gruplar, azS(azAlan(r, "durum")).toStdString()), "ad"))};
    }
    tablo_->satirlariAyarla(hucreler);
    // The pager hides when everything fits on one page. With 57 orders on page 2 of 3 its text
    // reads "57 sipariş · Sayfa 2/3"; the count is the server's toplam, not the number of rows
    // shown.
    const int sayfalar = d_.sayfaSayisi();
    sayfalama_->setVisible(sayfalar > 1);
    sayfalama_->ayarla({.sayfa = d_.sayfa(),
                        .sayfaSayisi = sayfalar,
                        .sayfaDegisti = [this](int s) { d_.sayfaGit(s); },
                        .sayim = QString::number(azI(azAlan(v, "toplam"))) +
                                 QStringLiteral(" sipariş · Sayfa ") + QString::number(d_.sayfa()) + u'/' +
                                 QString::number(sayfalar),
                        .etiketli = true,
                        .mesgul = d_.yukleniyor(),
                        .kenar = {}});
}

} // namespace tarvix
