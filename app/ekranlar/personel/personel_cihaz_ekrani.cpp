/*
 * Shows the device list as a table beside a form that adds a device or edits the chosen one. The
 * screen holds the form's values, their starting copy, the field errors and the strip text; ciz
 * drops the widgets and builds them again from these and from the current list, options and
 * rights. A change in those sources, or in the save's busy state, leads back to ciz. Typing writes
 * straight into the screen's copy, so a redraw in the middle of an edit keeps the input. Saving
 * and deleting are coroutines that check after each wait that the screen still exists.
 */
#include "app/ekranlar/personel/personel_cihaz_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using CihazKaydi = FormKaydi<QString, PersonelHata>;

namespace P = Tema::Palet;

// Stands in while the options are not loaded: reading an empty object leaves the defaults of
// PersonelSecenekleri, so the form and the table can be drawn without waiting for them.
PersonelSecenekleri varsayilanSecenekler() {
    return PersonelSecenekleri::json(Json::object());
}

QList<DpxSecenek<QString>> secenekler(const PrSozluk &s) {
    QList<DpxSecenek<QString>> l;
    for (const auto &[kod, etiket] : s)
        l.append({kod, etiket});
    return l;
}

// The status pill's tone: working green, in maintenance amber, anything else grey.
QString cihazDurumSinifi(const QString &durum) {
    if (durum == u"active")
        return QStringLiteral("approved");
    if (durum == u"maintenance")
        return QStringLiteral("pending");
    return QStringLiteral("cancelled");
}

} // namespace

// An empty text means the device has not been seen and reads "hiç". This has to be tested first,
// because prTarihSaat would turn the same text into a dash.
QString cihazSonGorulme(const QString &metin) {
    if (metin.trimmed().isEmpty())
        return QStringLiteral("hiç");
    if (metin.startsWith(QStringLiteral("0000")))
        return QStringLiteral("—");
    return prTarihSaat(metin);
}

PersonelCihazEkrani::PersonelCihazEkrani(Kapsayici &oturum, QWidget *ust)
    : PersonelIskelet(oturum, QStringLiteral("cihazlar"), {}, ust), oturum_(oturum),
      liste_(cihazListesiProvider(oturum).izle(0)), secenek_(personelSecenekProvider(oturum).izle(0)),
      bekci_(new FormBekcisi(&oturum, this, this)), govde_(new QWidget(this)),
      kayit_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("personel-cihazlar"));
    // The form is made again on every draw: the save's busy state is the screen's, drawn anew.
    connect(kayit_, &DpxFormDurumu::mesgulDegisti, this, &PersonelCihazEkrani::ciz);
    new QVBoxLayout(govde_);
    govde_->layout()->setContentsMargins(0, 0, 0, 0);
    ustuneEkle(govde_);
    // Dirty is worked out by comparison and not stored: typing a letter and deleting it again
    // makes the form clean.
    bekci_->kirliIslevAyarla([this] { return !(veri_ == ilk_); });
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelCihazEkrani::ciz);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelCihazEkrani::ciz);
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonelCihazEkrani::ciz);
    // The sources may already hold their values, in which case no signal would come to start the
    // first draw.
    ciz();
}

PersonelCihazEkrani::~PersonelCihazEkrani() = default;

// Both copies get the same values, so the form opens clean; errors and strip text of the previous
// record are dropped with it.
void PersonelCihazEkrani::_duzenle(const PersonelCihazi &cihaz) {
    veri_ = CihazFormVerisi::doldur(cihaz);
    ilk_ = veri_;
    hatalar_.clear();
    serit_.clear();
    ciz();
}

// An empty record has no id, and that is what turns the form back into the add form.
void PersonelCihazEkrani::_temizle() {
    veri_ = {};
    ilk_ = {};
    hatalar_.clear();
    serit_.clear();
    ciz();
}

void PersonelCihazEkrani::_kaydet() {
    if (kaydediyor())
        return;
    kaydet();
}

bool PersonelCihazEkrani::kaydediyor() const {
    return kayit_->mesgul();
}

QCoro::Task<> PersonelCihazEkrani::kaydet() {
    // The local check comes before any request: its errors replace the old ones, the form is drawn
    // with them and nothing is sent.
    const QHash<QString, QString> hatalar = veri_.dogrula();
    if (!hatalar.isEmpty()) {
        hatalar_ = hatalar;
        ciz();
        co_return;
    }
    QPointer<PersonelCihazEkrani> ben(this);
    hatalar_.clear();
    serit_.clear();
    Kapsayici *oturum = &oturum_;
    // The write is built from the values as they are now, so typing while it is under way does not
    // change what is sent.
    const PrYazim yazim = PersonelIstemci::cihazYazimi(veri_.id, veri_.govde());
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum_);
    CihazKaydi::Yazma yazma = [yazmalar, yazim] {
        return formIstegi(PersonelYazmalar::mesajla(yazmalar, yazim));
    };
    // The form is drawn anew from the screen's copy: the refusal's field errors and its text go
    // there, and the strip shows the text.
    CihazKaydi::Ayar ayar{
        .reddet = [ben, oturum](const QString &metin, const std::optional<PersonelHata> &h) {
            if (!ben)
                return;
            // When h is empty there are no field errors to place, and the strip text is all the
            // user gets.
            if (h)
                for (const auto &[alan, hata] : h->hatalar())
                    ben->hatalar_.insert(alan, hata);
            ben->serit_ = metin;
            // An open outcome: the list shows whether the device is in before the same input goes again.
            if (h && h->belirsiz()) {
                ben->serit_ += u' ' + PersonelHata::kListeyiYenile;
                prTazele(*oturum);
            }
        }};
    QCoro::Task<CihazKaydi::Sonuc> kayit = CihazKaydi::kaydet(*kayit_, std::move(yazma), std::move(ayar));
    const CihazKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    // A result clears the form for the next device. After a refusal veri_ keeps the input, and the
    // draw below brings it back together with the errors that reddet has stored.
    if (s.sonuc) {
        dpxBildirim(ben, *s.sonuc);
        prTazele(*oturum);
        ben->veri_ = {};
        ben->ilk_ = {};
    }
    ben->ciz();
}

void PersonelCihazEkrani::_sil(const PersonelCihazi &cihaz) {
    sil(cihaz);
}

// The device is taken by value: the table it came from can be redrawn or reloaded while the
// question is open, and the coroutine still needs its id afterwards.
QCoro::Task<> PersonelCihazEkrani::sil(PersonelCihazi cihaz) {
    QPointer<PersonelCihazEkrani> ben(this);
    QString metin = cihaz.ad;
    if (!cihaz.seriNo.trimmed().isEmpty())
        metin += QStringLiteral(" · ") + cihaz.seriNo;
    const QString baslik = QStringLiteral("Cihaz silinsin mi?");
    const QString onay = QStringLiteral("Evet, sil");
    DpxOnayAyari ayar{.metin = metin, .tehlike = true};
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, std::move(ayar));
    const bool evet = co_await std::move(soru);
    if (!evet || !ben)
        co_return;
    QCoro::Task<bool> islem = prYazimla(ben.data(), oturum_, PersonelIstemci::cihazSilmesi(cihaz.id));
    const bool silindi = co_await std::move(islem);
    // If the deleted device was open in the form, the form is emptied, as an update of it would
    // have no record to go to. Another device being edited is left alone.
    if (ben && silindi && veri_.id == cihaz.id)
        _temizle();
}

void PersonelCihazEkrani::ciz() {
    // Three cases follow: no list and still loading, no list and a failed load, or a list. As long
    // as a list is held it is drawn, even while a reload runs or after one has failed; the status
    // card is for the first two cases.
    const auto &durum = liste_.durum();
    yenileniyorAyarla(durum.yukleniyor && durum.deger.has_value());
    // This draw may have been started by a click on a button that is being replaced, so the old
    // widgets must outlive the call, as orgBosalt lets them.
    orgBosalt(govde_);
    if (!durum.deger) {
        Kapsayici *k = &oturum_;
        std::function<void()> tekrar;
        const bool hatali = durum.hata && !durum.yukleniyor;
        if (hatali)
            tekrar = [k] {
                prTazele(*k);
            };
        govde_->layout()->addWidget(personelDurumKarti(
            hatali ? durum.hata : nullptr, personelSahipMi(oturum_), std::move(tekrar),
            hatali ? QStringLiteral("/personel/cihaz-ayarlar") : QStringLiteral("/personel")));
        return;
    }
    const PersonelSecenekleri sec = secenek_.durum().deger.value_or(varsayilanSecenekler());
    const PersonelIzinleri izin = prIzinler(durum.deger->izinler, secenek_.durum().deger,
                                            personelOturumIzinleriProvider(oturum_).deger());
    // The right needed depends on what the form does: someone who may edit but not add sees the
    // table alone until a row's pen is pressed, and the form goes away again once the edit ends.
    const bool formVar = veri_.id ? izin.duzenle : izin.olustur;
    govde_->layout()->addWidget(
        orgIkiSutun(formVar ? formKarti(sec) : nullptr, tabloKarti(*durum.deger, sec, izin), govde_));
}

QWidget *PersonelCihazEkrani::formKarti(const PersonelSecenekleri &sec) {
    auto *cerceve = new DpxFormCercevesi({.ad = QStringLiteral("cihaz"),
                                          .kaydetEtiketi = kaydediyor() ? QStringLiteral("Kaydediliyor")
                                                           : veri_.id   ? QStringLiteral("Güncelle")
                                                                        : QStringLiteral("Cihaz Ekle"),
                                          .kartIcinde = true});
    auto *sayfa = new QWidget;
    auto *d = dpxDikeyDuzen(sayfa, 10, {16, 12, 16, 8});
    QPointer<PersonelCihazEkrani> ben(this);
    // Registers the field under a key such as "seri_no"; the errors in hatalar_ are keyed the same
    // way, which is how a message finds its field.
    const auto alan = [&](const char *baslik, const char *anahtar, bool zorunlu, QWidget *girdi) {
        auto *a = new DpxAlan(QString::fromUtf8(baslik), zorunlu, girdi, {}, sayfa);
        d->addWidget(a);
        cerceve->alanKaydet(QString::fromUtf8(anahtar), a);
    };
    // One helper serves the text fields through the member pointer uye. The outer lambdas may
    // catch by reference because they are used up within formKarti; the change handler outlives it
    // and therefore catches by value.
    const auto metin = [&](const char *ad, QString CihazFormVerisi::*uye, const char *ipucu, bool mono) {
        auto *g = new DpxGirdi({.metin = veri_.*uye,
                                .ipucu = QString::fromUtf8(ipucu),
                                .degisti = [ben, uye, cerceve](const QString &m) {
                                    if (!ben)
                                        return;
                                    ben->veri_.*uye = m;
                                    cerceve->kirliAyarla(!(ben->veri_ == ben->ilk_));
                                }});
        g->setObjectName(QStringLiteral("cihaz-") + QLatin1String(ad));
        // The style hint lets Qt pick another fixed-width font where Consolas is not installed.
        if (mono) {
            QFont f = g->font();
            f.setFamily(QStringLiteral("Consolas"));
            f.setStyleHint(QFont::Monospace);
            g->setFont(f);
        }
        return g;
    };
    const auto secici = [&](const char *ad, QString CihazFormVerisi::*uye, const PrSozluk &s) {
        auto *c = new DpxSecici<QString>(veri_.*uye, secenekler(s), [ben, uye, cerceve](const QString &v) {
            // A cleared choice keeps the last value.
            if (!ben || v.isEmpty())
                return;
            ben->veri_.*uye = v;
            cerceve->kirliAyarla(!(ben->veri_ == ben->ilk_));
        });
        c->setObjectName(QStringLiteral("cihaz-") + QLatin1String(ad));
        return c;
    };
    alan("Cihaz Adı", "ad", true, metin("ad", &CihazFormVerisi::ad, "Örn. Giriş kapısı PDKS", false));
    alan("Tür", "tur", false, secici("tur", &CihazFormVerisi::tur, sec.cihazTurleri));
    alan("Seri No", "seri_no", false, metin("seri", &CihazFormVerisi::seriNo, "", true));
    alan("IP Adresi", "ip", false, metin("ip", &CihazFormVerisi::ip, "192.168.1.50", true));
    alan("Durum", "durum", false, secici("durum", &CihazFormVerisi::durum, sec.cihazDurumlari));
    alan("Not", "notlar", false, metin("not", &CihazFormVerisi::notlar, "İsteğe bağlı", false));
    cerceve->sayfaEkle(sayfa, DpxSekme{});
    // The errors are set after the fields have been registered above. hatalar_ is a hash, so the
    // order of the pairs is not fixed; the key is what ties a pair to its field.
    QList<std::pair<QString, QString>> hatalar;
    for (auto i = hatalar_.cbegin(); i != hatalar_.cend(); ++i)
        hatalar.append({i.key(), i.value()});
    cerceve->alanHatalariAyarla(hatalar);
    if (!serit_.isEmpty()) {
        QWidget *s = prSerit(serit_, true);
        s->setObjectName(QStringLiteral("cihaz-hata-seridi"));
        cerceve->notlariAyarla({s});
    }
    // A redraw in the middle of an edit starts with values that already differ, so the new frame
    // has to be told; otherwise it would not learn of it before the next keystroke.
    cerceve->kirliAyarla(!(veri_ == ilk_));
    cerceve->mesgulAyarla(kaydediyor());
    connect(cerceve, &DpxFormCercevesi::kaydetIstendi, this, &PersonelCihazEkrani::_kaydet);
    // Cancel does nothing during a save, so the values are still there if the server refuses them.
    connect(cerceve, &DpxFormCercevesi::vazgecildi, this, [this] {
        if (!kaydediyor())
            _temizle();
    });
    DpxKartBasligi *baslik =
        prKartBasligi(veri_.id ? kOrgKalem : kOrgArti, P::mavi500,
                      veri_.id ? QStringLiteral("Cihazı Düzenle") : QStringLiteral("Yeni Cihaz"));
    auto *k = new DpxKart(baslik, cerceve);
    k->setObjectName(QStringLiteral("cihaz-formu"));
    return k;
}

QWidget *PersonelCihazEkrani::tabloKarti(const CihazListesi &liste, const PersonelSecenekleri &sec,
                                         const PersonelIzinleri &izin) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 14);
    d->addWidget(
        prSerit(QStringLiteral("Cihazlar yalnız envanter olarak tutulur. Mesai takip (PDKS) cihazlarından "
                               "giriş-çıkış aktarımı ayrı bir proje olarak planlanmıştır."),
                false, {}, {}, w));
    DpxKartBasligi *baslik = prKartBasligi(Ikon{0xf2c2}, P::mavi500, QStringLiteral("Cihazlar"),
                                           QStringLiteral("%1 cihaz").arg(liste.items.size()));
    // Filled again with each table so that the names match the buttons the rows get from the same
    // rights.
    satirDugmeleri_.clear();
    if (izin.duzenle)
        satirDugmeleri_ << QStringLiteral("Düzenle");
    if (izin.sil)
        satirDugmeleri_ << QStringLiteral("Sil");
    QWidget *icerik;
    if (liste.items.isEmpty()) {
        icerik = new DpxBos(Ikon{0xf2c2}, QStringLiteral("Kayıtlı cihaz yok."));
    } else {
        auto *t = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Cihaz"), 1), DpxSutun::sabit(QStringLiteral("Tür"), 118),
             DpxSutun::sabit(QStringLiteral("IP"), 124), DpxSutun::sabit(QStringLiteral("Durum"), 90),
             DpxSutun::sabit(QStringLiteral("Son Görülme"), 112), DpxSutun::sabit(QString(), 76, true)},
            720);
        t->setObjectName(QStringLiteral("cihaz-tablosu"));
        QList<DpxSatir> satirlar;
        QPointer<PersonelCihazEkrani> ben(this);
        for (const PersonelCihazi &c : liste.items) {
            // An unknown status still gets a pill: grey, with the bare code as its text when the
            // options have no label for it.
            const PrRenk renk = prDurumRengi(cihazDurumSinifi(c.durum));
            const QString seri =
                c.seriNo.trimmed().isEmpty() ? QString() : QStringLiteral("Seri: ") + c.seriNo;
            QList<DpxHucreSatiri> iki;
            iki << DpxHucreSatiri{DpxParca::metin(c.ad.trimmed().isEmpty() ? QStringLiteral("—") : c.ad,
                                                  {.agirlik = QFont::DemiBold})};
            iki << DpxHucreSatiri{DpxParca::metin(seri, {.boyut = 11.5, .renk = QColor(P::gri500)})};
            QList<DpxParca> dugmeler;
            // The handlers keep a copy of c, because the list it belongs to may be replaced by a
            // reload before the button is pressed.
            if (izin.duzenle)
                dugmeler << DpxParca::dugme({.simge = kOrgKalem,
                                             .eylem =
                                                 [ben, c] {
                                                     if (ben)
                                                         ben->_duzenle(c);
                                                 },
                                             .ipucu = QStringLiteral("Düzenle"),
                                             .renk = veri_.id == c.id ? QColor(P::mavi600) : QColor(),
                                             .ic = {6, 5, 6, 5}});
            if (izin.sil)
                dugmeler << DpxParca::dugme({.simge = kOrgCop,
                                             .eylem =
                                                 [ben, c] {
                                                     if (ben)
                                                         ben->_sil(c);
                                                 },
                                             .ipucu = QStringLiteral("Sil"),
                                             .renk = QColor(P::kirmizi600),
                                             .ic = {6, 5, 6, 5}});
            // The cells follow the order of the columns above; the last holds the pen and the
            // trash, and stays empty without either right.
            DpxSatir s;
            s << DpxHucre::satirlar(iki)
              << DpxHucre::metin(prSozlukEtiketi(sec.cihazTurleri, c.tur).value_or(c.tur))
              << DpxHucre::metin(c.ip.trimmed().isEmpty() ? QStringLiteral("—") : c.ip, {.mono = true})
              << DpxHucre::pill({.metin = prSozlukEtiketi(sec.cihazDurumlari, c.durum).value_or(c.durum),
                                 .arka = renk.zemin,
                                 .yazi = renk.yazi})
              << DpxHucre::metin(cihazSonGorulme(c.sonGorulme)) << DpxHucre::satirlar({dugmeler});
            satirlar << s;
        }
        t->satirlariAyarla(satirlar);
        icerik = t;
    }
    d->addWidget(new DpxKart(baslik, icerik));
    return w;
}

} // namespace tarvix
