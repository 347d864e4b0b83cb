/*
 * Builds the quick-product form, checks it and sends it as one create request. The constructor
 * lays out the inputs and starts varsayilanKdvOku(), which fills the VAT field later, while the
 * user may already be typing. kaydet() checks name and price, takes the texts from alanlar() and
 * the picture from gorseller_, hashes them to choose the idempotency key and hands urunYaz() to
 * the base's gonder(). These two member coroutines can resume after the form is gone, so they hold
 * a QPointer and test it before touching a member.
 */
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_urun_penceresi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_sayilari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// VAT goes out as a whole number, with 20 when there is none: 18.4 gives "18", 18.5 gives "19".
QString kdvMetni(const std::optional<double> &kdv) {
    return QString::number(qint64(std::round(kdv.value_or(20))));
}

// The product's creation as the one save's write; the client lives as long as its request.
QCoro::Task<std::optional<bool>> urunYaz(KasaAktarim *aktarim, KasaHizliUrunPenceresi::Alanlar alanlar,
                                         QString anahtar, std::optional<QString> gorselAdi,
                                         std::optional<QByteArray> gorsel) {
    KasaFirmaAyarIstemci istemci(*aktarim);
    co_await istemci.urunHizliOlustur(std::move(alanlar), std::move(anahtar), std::move(gorselAdi),
                                      std::move(gorsel));
    // Reached only when the request did not throw; a failure leaves as an exception and yields no
    // value.
    co_return true;
}

} // namespace

KasaHizliUrunPenceresi::KasaHizliUrunPenceresi(KasaIstemci &istemci, std::function<void()> listeYenile,
                                               QWidget *ust)
    : KasaFormGovdesi(ust), istemci_(istemci), listeYenile_(std::move(listeYenile)) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    ad_ = alanGirdisi(QStringLiteral("ks-hz-ad"), false, {}, true);
    auto *adAlani = new DpxAlan(QStringLiteral("Ürün adı"), true, ad_);
    dizi->addWidget(adAlani);
    fiyat_ = alanGirdisi(QStringLiteral("ks-hz-fiyat"), true);
    kdv_ = alanGirdisi(QStringLiteral("ks-hz-kdv"), true);
    auto *fiyatAlani = new DpxAlan(QStringLiteral("Kasa fiyatı (KDV dahil)"), true, fiyat_);
    auto *kdvAlani = new DpxAlan(QStringLiteral("KDV %"), false, kdv_);
    dizi->addWidget(new DpxIkili(fiyatAlani, kdvAlani));
    birim_ = alanGirdisi(QStringLiteral("ks-hz-birim"), false, QStringLiteral("Adet"));
    stok_ = alanGirdisi(QStringLiteral("ks-hz-stok"), true, QStringLiteral("0"));
    auto *birimAlani = new DpxAlan(QStringLiteral("Birim"), false, birim_);
    auto *stokAlani = new DpxAlan(QStringLiteral("Başlangıç stoğu"), false, stok_);
    dizi->addWidget(new DpxIkili(birimAlani, stokAlani));
    kod_ = alanGirdisi(QStringLiteral("ks-hz-kod"), false);
    kategori_ = alanGirdisi(QStringLiteral("ks-hz-kategori"), false);
    auto *kodAlani =
        new DpxAlan(QStringLiteral("Ürün kodu"), false, kod_, QStringLiteral("Boşsa otomatik üretilir."));
    auto *kategoriAlani = new DpxAlan(QStringLiteral("Kategori"), false, kategori_);
    dizi->addWidget(new DpxIkili(kodAlani, kategoriAlani));
    // The callback reads barkodAlani_ when the box is toggled, not here, where the member is still
    // null.
    otomatik_ = new DpxOnayKutusu(true, QStringLiteral("Otomatik barkod üret"), {},
                                  [this](bool acik) { barkodAlani_->setVisible(!acik); });
    dizi->addWidget(otomatik_);
    barkod_ = alanGirdisi(QStringLiteral("ks-hz-barkod"), false, {}, false, true);
    auto *barkodAlani = new DpxAlan(QStringLiteral("Barkod"), false, barkod_);
    barkodAlani_ = barkodAlani;
    // The box above starts checked, so the barcode field has to start hidden to agree with it.
    barkodAlani_->hide();
    dizi->addWidget(barkodAlani_);
    tartili_ = new DpxOnayKutusu(false, QStringLiteral("Tartılarak satılır"));
    favori_ = new DpxOnayKutusu(false, QStringLiteral("Favorilere ekle"));
    dizi->addWidget(tartili_);
    dizi->addWidget(favori_);
    // One picture at most, which is why kaydet() looks at the first entry of gorseller_ and no
    // further.
    gorselAlani_ =
        new DpxGorselAlani({.gorseller = {},
                            .degisti = [this](const YuklenecekGorseller &g) { gorselleriAyarla(g); },
                            .enFazla = 1});
    dizi->addWidget(new DpxAlan(QStringLiteral("Görsel"), false, gorselAlani_));
    dizi->addWidget(hataEtiketi());
    // The names are the keys alanlar() sends for the same inputs; the three check boxes have no
    // entry here.
    kayitlar_ = {{QStringLiteral("ad"), adAlani},
                 {QStringLiteral("kasa_fiyati"), fiyatAlani},
                 {QStringLiteral("kdv_orani"), kdvAlani},
                 {QStringLiteral("birim"), birimAlani},
                 {QStringLiteral("baslangic_miktar"), stokAlani},
                 {QStringLiteral("kod"), kodAlani},
                 {QStringLiteral("kategori"), kategoriAlani},
                 {QStringLiteral("barkod"), barkodAlani}};
    // Stays last: the coroutine runs at once up to its first suspension and may go on to use kdv_
    // and the form's values, so the inputs must exist by then.
    varsayilanKdvOku();
}

KasaHizliUrunPenceresi::~KasaHizliUrunPenceresi() = default;

// Adds the picture's name to the base's values, so choosing or removing a picture alters the list
// too. The content is not part of it.
QStringList KasaHizliUrunPenceresi::degerler() const {
    QStringList d = KasaFormGovdesi::degerler();
    for (const YuklenecekGorsel &g : gorseller_)
        d << g.ad;
    return d;
}

// Keeps the copy that kaydet() sends and shows the same list in the picture area. Changes by the
// user and calls from outside both come through here, so the two stay equal.
void KasaHizliUrunPenceresi::gorselleriAyarla(const YuklenecekGorseller &gorseller) {
    gorseller_ = gorseller;
    gorselAlani_->gorselleriAyarla(gorseller);
}

// Fills the VAT field with the stored default. A failed read is swallowed and leaves 20, so the
// form stays usable without the settings.
QCoro::Task<> KasaHizliUrunPenceresi::varsayilanKdvOku() {
    QPointer<KasaHizliUrunPenceresi> ben(this);
    KasaIstemci *istemci = &istemci_;
    const QString tur = QStringLiteral("hizli");
    QString kdv = QStringLiteral("20");
    try {
        const Json ayarlar = co_await istemci->ayarOku(tur);
        kdv = kdvMetni(ksDn(azAlan(ayarlar, "kdv_orani")));
    } catch (const std::exception &) {
    }
    // What the user typed meanwhile stays.
    if (!ben || !ben->kdv_->metin().isEmpty())
        co_return;
    // The rate read in is what the form opened with, not input of the user's.
    const bool temiz = !ben->kirli();
    ben->kdv_->setMetin(kdv);
    // The opening state is retaken only if nothing had been changed before the rate was put in.
    // With a name already typed, retaking it would count that name as part of the opening state
    // and hide the user's edit.
    if (temiz)
        ben->acilisiTut();
}

// Keeps a fixed order, because kaydet() hashes the list as it stands. A price of 12.5 goes as
// "12.50", an empty stock as "0.0" and an empty VAT rate as "20". The fallback of 0 for the price
// is not reached from kaydet(), which refuses a missing price first.
KasaHizliUrunPenceresi::Alanlar KasaHizliUrunPenceresi::alanlar() const {
    const std::optional<double> fiyat = ksUrunSayisi(fiyat_->metin());
    const std::optional<double> kdv = ksUrunSayisi(kdv_->metin());
    Alanlar a;
    a.append({QStringLiteral("ad"), ad_->metin().trimmed()});
    a.append({QStringLiteral("kasa_fiyati"), ksIkiOndalik(fiyat.value_or(0))});
    a.append({QStringLiteral("kdv_orani"), kdvMetni(kdv)});
    a.append({QStringLiteral("birim"), birim_->metin().trimmed()});
    // Exactly one of the two barcode keys is sent, so text left in the hidden field never goes
    // along with the automatic choice.
    if (otomatik_->deger())
        a.append({QStringLiteral("otomatik_barkod"), QStringLiteral("1")});
    else
        a.append({QStringLiteral("barkod"), barkod_->metin().trimmed()});
    a.append({QStringLiteral("kod"), kod_->metin().trimmed()});
    a.append({QStringLiteral("kategori"), kategori_->metin().trimmed()});
    a.append({QStringLiteral("baslangic_miktar"), ksKisaOndalik(ksUrunSayisi(stok_->metin()).value_or(0))});
    a.append({QStringLiteral("tartilarak_satilir"),
              tartili_->deger() ? QStringLiteral("1") : QStringLiteral("0")});
    a.append({QStringLiteral("is_favori"), favori_->deger() ? QStringLiteral("1") : QStringLiteral("0")});
    return a;
}

// Validates, picks the key, sends, then hands the outcome to sonuclandir(). A call while a save is
// running returns at once.
QCoro::Task<> KasaHizliUrunPenceresi::kaydet() {
    if (mesgul())
        co_return;
    const std::optional<double> fiyat = ksUrunSayisi(fiyat_->metin());
    if (ad_->metin().trimmed().isEmpty()) {
        hataGoster(QStringLiteral("Ürün adı zorunlu."));
        co_return;
    }
    if (!fiyat || *fiyat <= 0) {
        hataGoster(QStringLiteral("Kasa fiyatı 0'dan büyük olmalı."));
        co_return;
    }
    // Locked only after the checks have passed, so the early returns above leave the picture area
    // usable.
    gorselAlani_->devreDisiAyarla(true);
    const Alanlar gidecek = alanlar();
    std::optional<QString> gorselAdi;
    std::optional<QByteArray> gorsel;
    if (!gorseller_.isEmpty()) {
        gorselAdi = gorseller_.constFirst().ad;
        gorsel = gorseller_.constFirst().icerik;
    }

    // The same fields and picture keep the key, so a repeat after an unclear answer cannot make
    // a second product; anything changed is another product and gets a new one.
    QCryptographicHash imza(QCryptographicHash::Sha256);
    // The zero byte after each part keeps the borders in the hash: without it "ab" + "c" and "a" +
    // "bc" would give the same signature.
    for (const auto &[ad, deger] : gidecek) {
        imza.addData(ad.toUtf8() + '\0' + deger.toUtf8() + '\0');
    }
    imza.addData(gorselAdi.value_or(QString()).toUtf8() + '\0');
    imza.addData(gorsel.value_or(QByteArray()));
    const QByteArray yeniImza = imza.result();
    // A first save makes a key. A repeat at 12.50 reuses it, while a change to 13.00 alters the
    // signature and brings a new one. Both members are set before sending, so they are still there
    // for a retry when the reply is lost.
    if (anahtar_.isEmpty() || yeniImza != gonderilenImza_) {
        anahtar_ = ksIslemIdUret();
        gonderilenImza_ = yeniImza;
    }

    QPointer<KasaHizliUrunPenceresi> ben(this);
    KasaAktarim *aktarim = &istemci_.aktarim();
    const QString anahtar = anahtar_;
    // Captures copies and the transport pointer, not this, so the write does not depend on the
    // form still being open. The transport itself must outlive the request.
    Kayit::Yazma yazma = [aktarim, gidecek, anahtar, gorselAdi, gorsel] {
        return urunYaz(aktarim, gidecek, anahtar, gorselAdi, gorsel);
    };
    QCoro::Task<Kayit::Sonuc> kayit = gonder(std::move(yazma));
    const Kayit::Sonuc s = co_await std::move(kayit);
    if (!ben)
        co_return;
    // Unlocked before the outcome is looked at, so the area is usable again even when nothing was
    // sent.
    ben->gorselAlani_->devreDisiAyarla(false);
    if (s.gonderilmedi)
        co_return;
    if (s.hata && s.hata->belirsiz() && ben->listeYenile_)
        ben->listeYenile_();
    ben->sonuclandir(s);
}

} // namespace tarvix
