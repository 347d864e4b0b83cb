/*
 * Builds the body of the warehouse form, saves it and wraps it in a window whose awaited result
 * says whether a save went through. A row becomes a DepoFormuDegerleri that fills the fields,
 * degerler reads them back, and depoFormuGovdesi turns them into the request body. Edits run
 * through girdiDegisti, which keeps the operation id tied to the current values. Before the first
 * save, alanlariKaydet has to swap in the window's state and sorularAyarla has to set the
 * callbacks. The body may be gone when the request returns, so kaydet works on copies and checks a
 * QPointer.
 */
#include "app/ekranlar/depo/panel/depo_formu_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_reddi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/ekranlar/depo/depo_lokasyon_bolumu.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/panel/panel_saglayicilar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using DepoFormuKaydi = FormKaydi<qint64, DepoHata>;

// Text for the JSON body: " Merkez " is sent as "Merkez", a field of spaces as "".
std::string metin8(const QString &s) {
    return s.trimmed().toStdString();
}

DpxGirdi *girdi(const QString &metin, const QString &ipucu, std::function<void(const QString &)> degisti,
                bool odak = false) {
    return new DpxGirdi(
        {.metin = metin, .ipucu = ipucu, .degisti = std::move(degisti), .otomatikOdak = odak});
}

} // namespace

// An unset capacity becomes an empty field, not "0". The window uses this same conversion as the
// baseline of its dirty test, so the filled and the compared values come from one place.
DepoFormuDegerleri DepoFormuDegerleri::satirdan(const std::optional<DepoSatiri> &depo) {
    if (!depo)
        return {};
    return {.ad = depo->ad,
            .kod = depo->kod,
            .sehir = depo->sehir,
            .ilce = depo->ilce,
            .adres = depo->adres,
            .sorumlu = depo->sorumluKisi,
            .telefon = depo->telefon,
            .kapasite = depo->kapasiteAdet ? QString::number(*depo->kapasiteAdet) : QString(),
            .aktif = depo->aktif};
}

// The capacity travels as text, so an empty field stays distinct from "0". kaydet passes id 0 when
// there is no row.
Json depoFormuGovdesi(qint64 id, const DepoFormuDegerleri &d) {
    return Json{{"id", id},
                {"ad", metin8(d.ad)},
                {"kod", metin8(d.kod)},
                {"sehir", metin8(d.sehir)},
                {"ilce", metin8(d.ilce)},
                {"adres", metin8(d.adres)},
                {"sorumlu_kisi", metin8(d.sorumlu)},
                {"telefon", metin8(d.telefon)},
                {"kapasite_adet", metin8(d.kapasite)},
                {"aktif", d.aktif ? 1 : 0}};
}

// Tests for ASCII 0 to 9, not QChar::isDigit, which also accepts the digits of other scripts.
// Signs and spaces go too: "-1 250" gives "1250", and text without digits gives "".
QString depoKapasiteRakamlari(const QString &metin) {
    QString rakamlar;
    for (const QChar c : metin)
        if (c >= u'0' && c <= u'9')
            rakamlar += c;
    return rakamlar;
}

DepoFormuGovdesi::DepoFormuGovdesi(Kapsayici &oturum, std::optional<DepoSatiri> depo, QWidget *ust)
    : QWidget(ust), oturum_(oturum), depo_(std::move(depo)), durum_(new DpxFormDurumu(this)),
      islemId_(depoIslemIdUret()) {
    setObjectName(QStringLiteral("depoFormu"));
    const DepoFormuDegerleri ilk = DepoFormuDegerleri::satirdan(depo_);
    // The id drawn in the initialiser list belongs to these opening values. Storing them lets
    // girdiDegisti leave it alone until a field differs.
    kimlikDegerleri_ = ilk;
    const auto degisti = [this](const QString &) {
        girdiDegisti();
    };
    auto *d = dpxDikeyDuzen(this, 12);

    ad_ = girdi(ilk.ad, QStringLiteral("Örn: Merkez Depo"), degisti, true);
    ad_->setObjectName(QStringLiteral("depoAdi"));
    kod_ = girdi(ilk.kod, QStringLiteral("MRK"), degisti);
    // Remembers each field under its key on the way into the layout. The list is handed over
    // later, because the window and its state are created after this body.
    const auto alan = [this](const char *anahtar, DpxAlan *a) {
        alanlar_.append({QString::fromLatin1(anahtar), a});
        return a;
    };
    d->addWidget(new DpxIkili(alan("ad", new DpxAlan(QStringLiteral("Depo Adı"), true, ad_)),
                              alan("kod", new DpxAlan(QStringLiteral("Kod"), false, kod_)), 2, 1));
    sehir_ = girdi(ilk.sehir, QStringLiteral("İstanbul"), degisti);
    ilce_ = girdi(ilk.ilce, QStringLiteral("Kadıköy"), degisti);
    d->addWidget(new DpxIkili(alan("sehir", new DpxAlan(QStringLiteral("Şehir"), false, sehir_)),
                              alan("ilce", new DpxAlan(QStringLiteral("İlçe"), false, ilce_))));
    adres_ = girdi(ilk.adres, QString(), degisti);
    d->addWidget(alan("adres", new DpxAlan(QStringLiteral("Adres"), false, adres_)));
    sorumlu_ = girdi(ilk.sorumlu, QString(), degisti);
    telefon_ = girdi(ilk.telefon, QString(), degisti);
    d->addWidget(new DpxIkili(alan("sorumlu", new DpxAlan(QStringLiteral("Sorumlu Kişi"), false, sorumlu_)),
                              alan("telefon", new DpxAlan(QStringLiteral("Telefon"), false, telefon_))));
    // Not made through girdi: it is numeric, and its callback needs the typed text in order to
    // filter it.
    kapasite_ = new DpxGirdi({.metin = ilk.kapasite,
                              .ipucu = QStringLiteral("Örn: 25000"),
                              .sayisal = true,
                              .degisti = [this](const QString &m) {
                                  kapasiteDegisti(m);
                              }});
    kapasite_->setObjectName(QStringLiteral("depoKapasite"));
    d->addWidget(alan("kapasite_adet",
                      new DpxAlan(QStringLiteral("Kapasite (adet)"), false, kapasite_,
                                  QStringLiteral("Boş bırakılırsa panelde doluluk çubuğu gösterilmez."))));
    aktif_ =
        new DpxOnayKutusu(ilk.aktif, QStringLiteral("Aktif"), QString(), [this](bool) { girdiDegisti(); });
    d->addWidget(aktif_);

    // The location section needs a stored id, so a missing row and a row with id 0 both get the
    // note, and lokasyonlar_ stays null.
    if (!depo_ || depo_->id < 1) {
        auto *not_ = depoEtiket(
            QStringLiteral("Koridor / raf / göz lokasyonlarını depoyu kaydettikten sonra ekleyebilirsiniz."),
            12, QFont::Normal, Tema::Palet::gri500, this);
        not_->setObjectName(QStringLiteral("lokasyonNotu"));
        not_->setWordWrap(true);
        d->addWidget(not_);
    } else {
        auto *cerceve = new DepoKutu({.zemin = Tema::Palet::gri50, .kenar = Tema::Palet::gri200}, this);
        auto *cd = dpxDikeyDuzen(cerceve);
        lokasyonlar_ = new DepoLokasyonBolumu(oturum_, depo_->id, cerceve);
        cd->addWidget(lokasyonlar_);
        d->addWidget(cerceve);
    }
}

DepoFormuGovdesi::~DepoFormuGovdesi() = default;

// From here on mesgul, the cleared errors and the save use the window's state instead of the
// body's own.
void DepoFormuGovdesi::alanlariKaydet(DpxFormDurumu &durum) {
    durum_ = &durum;
    for (const auto &[anahtar, a] : std::as_const(alanlar_))
        durum.alanKaydet(anahtar, a);
}

DepoFormuDegerleri DepoFormuGovdesi::degerler() const {
    return {.ad = ad_->metin(),
            .kod = kod_->metin(),
            .sehir = sehir_->metin(),
            .ilce = ilce_->metin(),
            .adres = adres_->metin(),
            .sorumlu = sorumlu_->metin(),
            .telefon = telefon_->metin(),
            .kapasite = kapasite_->metin(),
            .aktif = aktif_->deger()};
}

void DepoFormuGovdesi::girdiDegisti() {
    // Other values are another warehouse: they must not be taken for the one that may have gone.
    const DepoFormuDegerleri simdi = degerler();
    // Going back to earlier values does not bring back their id: "A" to "AB" to "A" draws two new
    // ones. A call that finds nothing changed keeps the id.
    if (simdi != kimlikDegerleri_) {
        kimlikDegerleri_ = simdi;
        islemId_ = depoIslemIdUret();
    }
}

void DepoFormuGovdesi::kapasiteDegisti(const QString &metin) {
    const QString rakamlar = depoKapasiteRakamlari(metin);
    // Rewrites the field only when something was dropped: "12a3" becomes "123" with the cursor at
    // 3. Doing it every time would throw the cursor to the end whenever a digit is typed in the
    // middle.
    if (rakamlar != metin) {
        kapasite_->setMetin(rakamlar);
        kapasite_->alan()->setCursorPosition(int(rakamlar.size()));
    }
    // Runs after the filtering, so a rejected letter leaves the values, and with them the
    // operation id, as they were.
    girdiDegisti();
}

bool DepoFormuGovdesi::mesgul() const {
    // durum_ turns null once its state object is destroyed. That reads as not busy, which is why
    // kaydet tests durum_ separately.
    return durum_ && durum_->mesgul();
}

void DepoFormuGovdesi::reddiGoster(const QString &metin, const std::optional<DepoHata> &hata) {
    const bool belirsiz = hata && hata->belirsiz();
    // An open outcome skips the field errors, since nothing is known to have been refused. The
    // alert below is also the fallback when there is no error object, it names no field, or
    // formRetGoster returns false.
    if (const QList<std::pair<QString, QString>> alanda =
            hata && !belirsiz ? modulAlanHatalari(*hata) : QList<std::pair<QString, QString>>();
        durum_ && !alanda.isEmpty() && formRetGoster(*durum_, alanda, metin))
        return;
    if (sorular_.hata)
        sorular_.hata(belirsiz ? QString::fromUtf8(kYanitsiz) : metin, QString());
}

QCoro::Task<> DepoFormuGovdesi::kaydet() {
    if (mesgul() || !durum_)
        co_return;
    // The dialog can close during any co_await below; after one, members may be touched only once
    // ben has been checked.
    QPointer<DepoFormuGovdesi> ben(this);
    const DepoFormuDegerleri d = degerler();
    const QString ad = d.ad.trimmed();
    if (ad.isEmpty()) {
        // Calls a copy, because sorular_ is destroyed with the body while the alert may still be
        // awaited.
        if (const auto hata = sorular_.hata) {
            QString baslik = QStringLiteral("Depo adı zorunlu");
            QString detay = QStringLiteral("Depoya bir ad verin.");
            co_await hata(std::move(baslik), std::move(detay));
        }
        if (ben)
            ad_->alan()->setFocus();
        co_return;
    }
    // Clears what the previous attempt left, so that errors shown afterwards belong to this one.
    durum_->alanHatalariAyarla({});
    durum_->sonucAyarla(std::nullopt);
    // Body and id are fixed together here. An edit made during the request may change islemId_,
    // but only the next save uses that; the pair being sent stays matched.
    const Json govde = depoFormuGovdesi(depo_ ? depo_->id : 0, d);
    const QString kimlik = islemId_;
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    Kapsayici *oturum = &oturum_;
    DepoFormuKaydi::Yazma yazma = [istemci, govde, kimlik] {
        return formIstegi(istemci->depoKaydet(govde, kimlik));
    };
    DepoFormuKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<DepoHata> &hata) {
        if (ben)
            ben->reddiGoster(metin, hata);
    }};
    QCoro::Task<DepoFormuKaydi::Sonuc> kayit =
        DepoFormuKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const DepoFormuKaydi::Sonuc s = co_await std::move(kayit);
    // Nothing was sent, so there is nothing to reload or report.
    if (s.gonderilmedi)
        co_return;
    // A definite refusal skips the reload; success and an unclear answer both need it. It stands
    // before the ben check so that closing the dialog during the save still refreshes the lists,
    // hence the copied oturum pointer instead of the member.
    if (s.sonuc || (s.hata && s.hata->belirsiz())) {
        // A warehouse may have been made or changed: the dashboard and the station's lists follow
        // whatever the dialog does next.
        depoPanelProvider(*oturum).yenile();
        istasyonListeleriProvider(*oturum).yenile();
    }
    // Failures are left to the reddet callback; only a real result goes on to the notice and the
    // closing.
    if (!ben || !s.sonuc)
        co_return;
    if (sorular_.bildirim)
        sorular_.bildirim(QStringLiteral("Depo kaydedildi"), ad);
    // Closing takes this body with it: the call runs from a copy, and nothing follows.
    if (const auto kaydedildi = sorular_.kaydedildi)
        kaydedildi();
}

QCoro::Task<bool> depoFormuPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<DepoSatiri> depo) {
    const bool yeni = !depo.has_value();
    // Read before depo is moved into the body, after which the parameter no longer holds the row.
    const DepoFormuDegerleri ilk = DepoFormuDegerleri::satirdan(depo);
    auto *govde = new DepoFormuGovdesi(oturum, std::move(depo));
    QPointer<DepoFormuGovdesi> g(govde);
    auto *pencere =
        new DpxFormPenceresi({.baslik = yeni ? QStringLiteral("Yeni Depo") : QStringLiteral("Depo Düzenle"),
                              .govde = govde,
                              .enFazlaGenislik = yeni ? 500.0 : 580.0,
                              .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->alanlariKaydet(pencere->durum());
    QPointer<DpxFormPenceresi> p(pencere);
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    // Dirty while the fields differ from what the window opened with: Esc, × and "Vazgeç" ask.
    pencere->kirliIslevAyarla([g, ilk] { return g && g->degerler() != ilk; });
    // The notice goes to the opener's window, because kaydet closes the form right after showing
    // it.
    QPointer<QWidget> b(baglam);
    govde->sorularAyarla(
        {.hata = [b](QString baslik,
                     QString detay) { return dpxHata(b, std::move(baslik), std::move(detay)); },
         .bildirim =
             [b](const QString &mesaj, const QString &alt) {
                 if (b)
                     dpxBildirim(b->window(), mesaj, {.alt = alt});
             },
         .kaydedildi =
             [p] {
                 if (p)
                     p->bitir(true);
             }});
    // Suspends until the window is closed. A result that is not valid and true counts as not
    // saved, even after an unclear answer, which is why kaydet reloads the lists itself.
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
