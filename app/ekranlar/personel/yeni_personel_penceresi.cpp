#include "app/ekranlar/personel/yeni_personel_penceresi.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_tarih_alani.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_secici.h"

#include <QVBoxLayout>

namespace tarvix {

namespace {

using PersonelKaydi = FormKaydi<PersonelKaydiSonucu, PersonelHata>;

// The person's write on the staff flow as the one save's write, read into its id and message.
QCoro::Task<std::optional<PersonelKaydiSonucu>> personelYaz(PersonelYazmalar *yazmalar, PrYazim yazim,
                                                            std::optional<qint64> id) {
    QCoro::Task<Json> gorev = yazmalar->yaz(std::move(yazim.yol), std::move(yazim.govde));
    const Json zarf = co_await std::move(gorev);
    co_return PersonelIstemci::personelSonucu(zarf, id);
}

} // namespace

PersonelFormu::PersonelFormu(const std::optional<PersonelKarti> &kart, PersonelSecenekleri secenekler,
                             const PersonelIzinleri &izin, QWidget *ust, DpxFormDurumu *durum)
    : QWidget(ust), secenekler_(std::move(secenekler)), ilk_(PersonelFormVerisi::doldur(kart, izin)),
      yazabilir_(kart ? izin.duzenle : izin.olustur) {
    setObjectName(QStringLiteral("personel-formu"));
    const PersonelFormVerisi &v = ilk_;
    const bool hesapKilitli = !yazabilir_ || v.hesapli;
    auto *dis = dpxDikeyDuzen(this);
    auto *alanYeri = new QWidget(this);
    auto *d = dpxDikeyDuzen(alanYeri, 12);
    if (durum) {
        formDurumu_ = durum;
        dis->addWidget(alanYeri);
    } else {
        kart_ = new DpxFormKarti({.ad = QStringLiteral("ozluk"),
                                  .govde = alanYeri,
                                  .birincilEtiket = QStringLiteral("Kaydet"),
                                  .birincilSimge = Ikon{0xf00c}},
                                 this);
        kart_->saltOkunurAyarla(!yazabilir_);
        kart_->kirliIslevAyarla([this] { return kirli(); });
        dis->addWidget(kart_);
        formDurumu_ = &kart_->durum();
    }
    if (!kart)
        d->addWidget(
            prSerit(QStringLiteral("Giriş hesabı açılmaz ve kullanıcı kotasına sayılmaz. Sonradan bir "
                                   "kullanıcı hesabına bağlamak için Ayarlar › Kullanıcılar kullanılır."),
                    false, {}, {}, this));
    if (v.hesapli && kart && kart->satir.userId) {
        // The id as a number only: nothing of the server's text goes into the address.
        const qint64 kullanici = *kart->satir.userId;
        d->addWidget(prSerit(
            QStringLiteral("Ad, soyad, e-posta ve telefon giriş hesabından gelir; Ayarlar › "
                           "Kullanıcılar'da düzenlenir."),
            false, QStringLiteral("Ayarlar'da aç →"),
            [kullanici] { siteyiAc(QStringLiteral("/ayarlar/kullanicilar/duzenle?id=%1").arg(kullanici)); },
            this));
    }
    d->addWidget(prBolumBasligi(QStringLiteral("Kimlik ve iletişim"), this));
    ad_ = girdi(v.ad, {}, hesapKilitli);
    soyad_ = girdi(v.soyad, {}, hesapKilitli);
    d->addWidget(new DpxIkili(alan(QStringLiteral("Ad"), QStringLiteral("ad"), ad_, !v.hesapli),
                              alan(QStringLiteral("Soyad"), QStringLiteral("soyad"), soyad_, !v.hesapli), 1,
                              1, this));
    eposta_ = girdi(v.eposta, QStringLiteral("ornek@firma.com"), hesapKilitli);
    telefon_ = girdi(v.telefon, QStringLiteral("05xx xxx xx xx"), hesapKilitli);
    d->addWidget(new DpxIkili(alan(QStringLiteral("E-posta"), QStringLiteral("eposta"), eposta_),
                              alan(QStringLiteral("Telefon"), QStringLiteral("telefon"), telefon_), 1, 1,
                              this));

    d->addWidget(prBolumBasligi(QStringLiteral("Özlük"), this));
    sicil_ = girdi(v.sicilNo, {}, !yazabilir_);
    iseGiris_ = new PrTarihAlani(
        v.iseGiris, QStringLiteral("Tarih seçin"), [this](std::optional<QDate>) { Q_EMIT degisti(); }, true,
        !yazabilir_);
    d->addWidget(new DpxIkili(alan(QStringLiteral("Sicil No"), QStringLiteral("sicil_no"), sicil_),
                              alan(QStringLiteral("İşe Giriş"), QStringLiteral("ise_giris"), iseGiris_), 1, 1,
                              this));
    departmanId_ = v.departmanId;
    pozisyonId_ = v.pozisyonId;
    QList<DpxSecenek<qint64>> departmanlar{{0, QStringLiteral("Seçilmedi")}};
    for (const IdAdSecenegi &o : secenekler_.departmanlar)
        departmanlar.append({o.id, o.ad});
    departman_ = new DpxSecici<qint64>(departmanId_.value_or(0), departmanlar, [this](const qint64 &id) {
        departmanSec(id > 0 ? std::optional(id) : std::nullopt);
    });
    departman_->setObjectName(QStringLiteral("form-departman"));
    departman_->setEnabled(yazabilir_);
    pozisyon_ = new DpxSecici<qint64>(pozisyonId_.value_or(0), {}, [this](const qint64 &id) {
        pozisyonId_ = id > 0 ? std::optional(id) : std::nullopt;
        Q_EMIT degisti();
    });
    pozisyon_->setObjectName(QStringLiteral("form-pozisyon"));
    pozisyon_->setEnabled(yazabilir_);
    pozisyonlariKur();
    d->addWidget(new DpxIkili(alan(QStringLiteral("Departman"), QStringLiteral("departman_id"), departman_),
                              alan(QStringLiteral("Pozisyon"), QStringLiteral("pozisyon_id"), pozisyon_), 1,
                              1, this));

    if (v.kvkk) {
        d->addWidget(prBolumBasligi(QStringLiteral("Kişisel veriler (KVKK)"), this));
        tc_ = girdi(v.tcNo, {}, !yazabilir_, true);
        dogum_ = new PrTarihAlani(
            v.dogumTarihi, QStringLiteral("Tarih seçin"), [this](std::optional<QDate>) { Q_EMIT degisti(); },
            true, !yazabilir_);
        d->addWidget(new DpxIkili(
            alan(QStringLiteral("TC Kimlik No"), QStringLiteral("tc_no"), tc_),
            alan(QStringLiteral("Doğum Tarihi"), QStringLiteral("dogum_tarihi"), dogum_), 1, 1, this));
        iban_ = girdi(v.iban, QStringLiteral("TR.."), !yazabilir_, true);
        d->addWidget(alan(QStringLiteral("IBAN"), QStringLiteral("iban"), iban_));
        adres_ = girdi(v.adres, {}, !yazabilir_);
        d->addWidget(alan(QStringLiteral("Adres"), QStringLiteral("adres"), adres_));
    } else {
        auto *serit =
            prSerit(QStringLiteral("TC kimlik, IBAN, doğum tarihi ve adres yalnız maaş yetkisiyle görünür "
                                   "(KVKK)."),
                    false, {}, {}, this);
        serit->setObjectName(QStringLiteral("kvkk-seridi"));
        d->addWidget(serit);
    }
    acil_ = girdi(v.acilDurum, QStringLiteral("Ad · telefon"), !yazabilir_);
    d->addWidget(alan(QStringLiteral("Acil Durum Kişisi"), QStringLiteral("acil_durum"), acil_));
    not_ = girdi(v.notlar, QStringLiteral("İsteğe bağlı"), !yazabilir_);
    d->addWidget(alan(QStringLiteral("Not"), QStringLiteral("notlar"), not_));
}

bool PersonelFormu::kaydediyor() const {
    return formDurumu_->mesgul();
}

DpxGirdi *PersonelFormu::girdi(const QString &metin, const QString &ipucu, bool saltOkunur, bool mono) {
    return new DpxGirdi({.metin = metin,
                         .ipucu = ipucu,
                         .saltOkunur = saltOkunur,
                         .esAralikli = mono,
                         .degisti = [this](const QString &) {
                             Q_EMIT degisti();
                         }});
}

DpxAlan *PersonelFormu::alan(const QString &etiket, const QString &anahtar, QWidget *girdi, bool zorunlu) {
    auto *a = new DpxAlan(etiket, zorunlu, girdi, {}, this);
    a->setObjectName(QStringLiteral("alan-") + anahtar);
    formDurumu_->alanKaydet(anahtar, a);
    return a;
}

void PersonelFormu::pozisyonlariKur() {
    QList<DpxSecenek<qint64>> pozisyonlar{{0, QStringLiteral("Seçilmedi")}};
    for (const IdAdSecenegi &o : secenekler_.pozisyonlarIcin(departmanId_.value_or(0)))
        pozisyonlar.append({o.id, o.ad});
    pozisyon_->setOgeler(pozisyonlar);
    pozisyon_->setDeger(pozisyonId_.value_or(0));
}

void PersonelFormu::departmanSec(std::optional<qint64> id) {
    departmanId_ = id;
    // A position of another department does not go with the new one.
    if (pozisyonId_) {
        const QList<IdAdSecenegi> uygun = secenekler_.pozisyonlarIcin(id.value_or(0));
        if (std::none_of(uygun.begin(), uygun.end(),
                         [this](const IdAdSecenegi &o) { return o.id == *pozisyonId_; }))
            pozisyonId_.reset();
    }
    departman_->setDeger(id.value_or(0));
    pozisyonlariKur();
    Q_EMIT degisti();
}

PersonelFormVerisi PersonelFormu::verisi() const {
    PersonelFormVerisi v = ilk_;
    v.ad = ad_->metin();
    v.soyad = soyad_->metin();
    v.eposta = eposta_->metin();
    v.telefon = telefon_->metin();
    v.sicilNo = sicil_->metin();
    v.iseGiris = iseGiris_->deger();
    v.departmanId = departmanId_;
    v.pozisyonId = pozisyonId_;
    v.acilDurum = acil_->metin();
    v.notlar = not_->metin();
    if (tc_) {
        v.tcNo = tc_->metin();
        v.iban = iban_->metin();
        v.adres = adres_->metin();
        v.dogumTarihi = dogum_->deger();
    }
    return v;
}

void PersonelFormu::uyariAyarla(const std::optional<QString> &metin) {
    formDurumu_->sonucAyarla(metin);
}

std::optional<QString> PersonelFormu::uyari() const {
    return formDurumu_->sonuc();
}

void PersonelFormu::girdileriKilitle() {
    kilitli_ = true;
    for (DpxGirdi *g : findChildren<DpxGirdi *>())
        g->setSaltOkunur(true);
    for (PrTarihAlani *t : findChildren<PrTarihAlani *>())
        t->setSaltOkunur(true);
    departman_->setEnabled(false);
    pozisyon_->setEnabled(false);
}

PrAlanHatalari PersonelFormu::alanHatalariAyarla(const PrAlanHatalari &hatalar) {
    return formDurumu_->alanHatalariAyarla(hatalar);
}

QCoro::Task<std::optional<qint64>> PersonelFormu::_kaydet(Kapsayici &oturum) {
    if (formDurumu_->mesgul())
        co_return std::nullopt;
    const PersonelFormVerisi v = verisi();
    if (const PrAlanHatalari hatalar = v.dogrula(); !hatalar.isEmpty()) {
        alanHatalariAyarla(hatalar);
        co_return std::nullopt;
    }
    QPointer<PersonelFormu> ben(this);
    // The window's state may go with its window while the form waits.
    QPointer<DpxFormDurumu> durum(formDurumu_);
    alanHatalariAyarla({});
    uyariAyarla(std::nullopt);
    Kapsayici *k = &oturum;
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum);
    const PrYazim yazim = PersonelIstemci::personelYazimi(v.id, v.govde());
    const std::optional<qint64> id = v.id;
    PersonelKaydi::Yazma yazma = [yazmalar, yazim, id] {
        return personelYaz(yazmalar, yazim, id);
    };
    // The warning says what no field took, after the refusal's own text.
    PersonelKaydi::Ayar ayar{
        .reddet = [ben, k, yeni = !v.id](const QString &hataMetni, const std::optional<PersonelHata> &h) {
            if (!ben)
                return;
            QString metin = hataMetni;
            if (h)
                for (const auto &[anahtar, m] : ben->alanHatalariAyarla(prFormHatalari(*h)))
                    metin += QLatin1Char('\n') + m;
            if (h && h->belirsiz()) {
                // Whether it was stored shows in the reloaded lists; the same save goes under the same
                // id. A new person that may be stored already: only the same save (under its id) or
                // leaving remain, so an edited input can never make a second person.
                if (yeni) {
                    metin = kBelkiVar;
                    ben->girdileriKilitle();
                }
                prTazele(*k);
            }
            ben->uyariAyarla(metin);
        }};
    QCoro::Task<PersonelKaydi::Sonuc> kayit =
        PersonelKaydi::kaydet(*formDurumu_, std::move(yazma), std::move(ayar));
    const PersonelKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || !durum || !s.sonuc)
        co_return s.sonuc ? std::optional(s.sonuc->id) : std::nullopt;
    dpxBildirim(ben, s.sonuc->mesaj);
    prTazele(*k);
    co_return s.sonuc->id;
}

YeniPersonelKaydi::YeniPersonelKaydi(Kapsayici &oturum, PersonelFormu *form, DpxFormPenceresi *pencere)
    : QObject(pencere), oturum_(oturum), form_(form), pencere_(pencere) {
    pencere->kirliIslevAyarla([form] { return form->kirli(); });
    connect(pencere, &DpxFormPenceresi::kaydetIstendi, this, &YeniPersonelKaydi::_kaydet);
}

void YeniPersonelKaydi::_kaydet() {
    gonder();
}

QCoro::Task<> YeniPersonelKaydi::gonder() {
    if (!form_)
        co_return;
    QPointer<YeniPersonelKaydi> ben(this);
    QCoro::Task<std::optional<qint64>> kayit = form_->_kaydet(oturum_);
    const std::optional<qint64> id = co_await std::move(kayit);
    if (ben && pencere_ && id)
        pencere_->bitir(QVariant::fromValue(*id));
}

QCoro::Task<std::optional<qint64>> yeniPersonelPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                         PersonelIzinleri izin,
                                                         PersonelSecenekleri secenekler) {
    auto *govde = new QWidget;
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni Personel"),
                                          .govde = govde,
                                          .enFazlaGenislik = 560,
                                          .birincilEtiket = QStringLiteral("Personeli Ekle")});
    pencere->setObjectName(QStringLiteral("yeni-personel-penceresi"));
    auto *form = new PersonelFormu(std::nullopt, std::move(secenekler), izin, govde, &pencere->durum());
    dpxDikeyDuzen(govde)->addWidget(form);
    new YeniPersonelKaydi(oturum, form, pencere);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    const qint64 id = sonuc.toLongLong();
    co_return id > 0 ? std::optional(id) : std::nullopt;
}

} // namespace tarvix
