/*
 * Edits a product's till fields and sends only what the save needs. The constructor fills the
 * inputs from urun_, which stays unchanged as the record of what the form opened with. kaydet()
 * checks the price, compares the barcode with urun_ to decide whether it must go, takes the other
 * fields from alanlar() and gives urunYaz() to the base's gonder(). The sonraAc_ flag makes the
 * price compulsory and adds the state that opens the product for sale.
 */
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_duzenle_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_sayilari.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kOtomatikIpucu = QStringLiteral("Kaydedince 20 önekli barkod üretilir.");

// No value opens as an empty field. Removing the dots relies on ksSayi() using them for grouping
// alone: 1.250,50 becomes 1250,50.
QString ilkMetin(const std::optional<double> &d) {
    return d ? ksSayi(*d, 2).remove(QLatin1Char('.')) : QString();
}

// A number field's value to send: its shortest decimal text, or empty for the card's value.
Json sayiAlani(const DpxGirdi *g) {
    // A typed 18 goes as "18.0".
    const std::optional<double> d = ksUrunSayisi(g->metin());
    return d ? ksKisaOndalik(*d).toStdString() : std::string();
}

// The save's write: the barcode (when it changes) before the fields, as one save; the client
// lives as long as its requests.
QCoro::Task<std::optional<bool>> urunYaz(KasaAktarim *aktarim, qint64 id, bool barkodGider, QString barkod,
                                         bool otomatik, Json govde) {
    KasaUrunYonetimiIstemci istemci(*aktarim);
    // The order matters: if the barcode request throws, the fields are not sent. With an unchanged
    // barcode the first request is left out altogether.
    if (barkodGider)
        co_await istemci.urunBarkodKaydet(id, std::move(barkod), otomatik);
    co_await istemci.urunAlanKaydet(id, std::move(govde));
    co_return true;
}

} // namespace

// The initialisers read urun_, not urun, because the parameter has already been moved from. This
// works because urun_ and sonraAc_ are declared before the inputs in the class; moving them below
// would make the inputs read an unset product.
KasaUrunDuzenlePenceresi::KasaUrunDuzenlePenceresi(KasaIstemci &istemci, KasaYonetimUrun urun,
                                                   QString aciklama, bool sonraAc, QWidget *ust)
    : KasaFormGovdesi(ust), istemci_(istemci), urun_(std::move(urun)), sonraAc_(sonraAc),
      fiyat_(alanGirdisi(QStringLiteral("ks-du-fiyat"), true, ilkMetin(urun_.kasaFiyati), true)),
      kdv_(alanGirdisi(QStringLiteral("ks-du-kdv"), true, ilkMetin(urun_.kasaKdvOrani))),
      stok_(alanGirdisi(QStringLiteral("ks-du-stok"), true, ilkMetin(urun_.satisStokMiktar))),
      limit_(alanGirdisi(QStringLiteral("ks-du-limit"), true, ilkMetin(urun_.dusukStokLimiti))),
      birim_(alanGirdisi(QStringLiteral("ks-du-birim"), false, urun_.satisBirim)),
      barkod_(alanGirdisi(QStringLiteral("ks-du-barkod"), false, urun_.barkod, false, true)),
      otomatik_(new DpxOnayKutusu(false, QStringLiteral("Otomatik barkod üret"))),
      tartili_(new DpxOnayKutusu(urun_.tartilarakSatilir, QStringLiteral("Tartılarak satılır"),
                                 QStringLiteral("Kasada miktar sorulur ya da terazi barkodundan okunur."))) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    if (!aciklama.isEmpty()) {
        auto *not_ = new QLabel(aciklama);
        not_->setWordWrap(true);
        not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber600)));
        not_->setObjectName(QStringLiteral("ks-du-aciklama"));
        dizi->addWidget(not_);
    }
    // The flag follows sonraAc_, the same condition under which kaydet() refuses an empty price.
    auto *fiyatAlani = new DpxAlan(QStringLiteral("Kasa fiyatı (KDV dahil)"), sonraAc_, fiyat_);
    // The hints here, at the stock and at the unit name the card's own value, which applies when
    // the till field is left empty.
    auto *kdvAlani = new DpxAlan(QStringLiteral("KDV %"), false, kdv_,
                                 QStringLiteral("Boşsa kart KDV'si: %") + ksSayi(urun_.kartKdv, 0));
    auto *stokAlani = new DpxAlan(QStringLiteral("Kasa stoğu"), false, stok_,
                                  QStringLiteral("Boşsa depo stoğu: ") + ksMiktar(urun_.anaStok) +
                                      QLatin1Char(' ') + urun_.birim);
    auto *limitAlani = new DpxAlan(QStringLiteral("Düşük stok limiti"), false, limit_);
    auto *birimAlani = new DpxAlan(QStringLiteral("Satış birimi"), false, birim_,
                                   QStringLiteral("Boşsa kart birimi: ") + urun_.birim);
    auto *barkodAlani = new DpxAlan(QStringLiteral("Barkod"), false, barkod_);
    dizi->addWidget(new DpxIkili(fiyatAlani, kdvAlani));
    dizi->addWidget(new DpxIkili(stokAlani, limitAlani));
    dizi->addWidget(new DpxIkili(birimAlani, barkodAlani));
    // These names match the keys of alanlar(), except for the barcode, which travels in its own
    // request.
    kayitlar_ = {
        {QStringLiteral("kasa_fiyati"), fiyatAlani},      {QStringLiteral("kasa_kdv_orani"), kdvAlani},
        {QStringLiteral("satis_stok_miktar"), stokAlani}, {QStringLiteral("dusuk_stok_limiti"), limitAlani},
        {QStringLiteral("satis_birim"), birimAlani},      {QStringLiteral("barkod"), barkodAlani}};
    // Turning the box on locks the barcode field but keeps its text, so turning it off again gives
    // back what was there.
    otomatik_->setDegisti([this, barkodAlani](bool acik) {
        barkod_->setSaltOkunur(acik);
        barkodAlani->setIpucu(acik ? kOtomatikIpucu : QString());
    });
    dizi->addWidget(otomatik_);
    dizi->addWidget(tartili_);
    dizi->addWidget(hataEtiketi());
}

KasaUrunDuzenlePenceresi::~KasaUrunDuzenlePenceresi() = default;

// Empty number fields are sent as empty strings rather than left out, so clearing a field reaches
// the server. A price of 12.5 becomes "12.50".
Json KasaUrunDuzenlePenceresi::alanlar() const {
    const QString fiyatMetni = fiyat_->metin().trimmed();
    const std::optional<double> fiyat = ksUrunSayisi(fiyatMetni);
    Json a = Json::object();
    a["kasa_fiyati"] = fiyatMetni.isEmpty() || !fiyat ? std::string() : ksIkiOndalik(*fiyat).toStdString();
    a["kasa_kdv_orani"] = sayiAlani(kdv_);
    a["satis_stok_miktar"] = sayiAlani(stok_);
    a["dusuk_stok_limiti"] = sayiAlani(limit_);
    a["satis_birim"] = birim_->metin().trimmed().toStdString();
    a["tartilarak_satilir"] = tartili_->deger() ? 1 : 0;
    // Without sonraAc_ the key is absent, so an ordinary edit says nothing about whether the
    // product is on sale.
    if (sonraAc_)
        a["durum"] = 1;
    return a;
}

QCoro::Task<> KasaUrunDuzenlePenceresi::kaydet() {
    if (mesgul())
        co_return;
    const QString fiyatMetni = fiyat_->metin().trimmed();
    const std::optional<double> fiyat = ksUrunSayisi(fiyatMetni);
    // An empty price is allowed here, since the field may be cleared, but text that does not read
    // or is negative is refused.
    if (!fiyatMetni.isEmpty() && (!fiyat || *fiyat < 0)) {
        hataGoster(QStringLiteral("Fiyat geçerli bir sayı olmalı."));
        co_return;
    }
    // Stricter when the product is to be opened: an empty price or 0 passes the check above and
    // stops here.
    if (sonraAc_ && (!fiyat || *fiyat <= 0)) {
        hataGoster(QStringLiteral("Satışa açmak için kasa fiyatı girin."));
        co_return;
    }
    // Everything the write needs is copied before the wait. The lambda holds no reference to the
    // form, which may be closed while the requests run.
    QPointer<KasaUrunDuzenlePenceresi> ben(this);
    KasaAktarim *aktarim = &istemci_.aktarim();
    const qint64 id = urun_.stokKartId;
    const bool otomatik = otomatik_->deger();
    const QString barkod = barkod_->metin().trimmed();
    // A new barcode is always requested when the box is on. Otherwise it goes only if the trimmed
    // text differs from the loaded one; clearing the field counts as a difference and sends an
    // empty barcode.
    const bool barkodGider = otomatik || barkod != urun_.barkod;
    const Json govde = alanlar();
    Kayit::Yazma yazma = [aktarim, id, barkodGider, barkod, otomatik, govde] {
        return urunYaz(aktarim, id, barkodGider, barkod, otomatik, govde);
    };
    QCoro::Task<Kayit::Sonuc> kayit = gonder(std::move(yazma));
    const Kayit::Sonuc s = co_await std::move(kayit);
    // Nothing is reported when the form is gone or when gonder() did not send the write.
    if (ben && !s.gonderilmedi)
        ben->sonuclandir(s);
}

} // namespace tarvix
