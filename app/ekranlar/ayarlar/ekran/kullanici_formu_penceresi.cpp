/*
 * Builds the user form as one window with three pages and drives its save, for creating a user as
 * well as editing one. The choices live in the state d_, while typed texts stay in the editors and
 * are read together by metinler() when needed. A save checks the texts, turns them into a record
 * and sends it; errors come back through hataGoster, which marks the field and turns to its tab. A
 * create goes through the write flow akis_, so an unclear outcome stays open, is kept for the next
 * session and locks the form to a retry or "Kaydedildi say"; an edit is sent directly. The
 * constructor has to build the pages before anything redraws, because the redraw methods use the
 * widgets the pages leave in members.
 */
#include "app/ekranlar/ayarlar/ekran/kullanici_formu_penceresi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ayarlar/ekran/ay_parcalar.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A tab's page: its parts one under another, aralik apart, a little below the tabs.
QVBoxLayout *sayfaDuzeni(QWidget *sayfa, int aralik) {
    auto *d = dpxDikeyDuzen(sayfa, aralik, {0, 4, 0, 0});
    return d;
}

using Akis = YazmaAkisi<AyKayitSonucu, AyarHata>;
using Kayit = FormKaydi<AyKayitSonucu, AyarHata>;

// Serves the strip at the top and the locked status and group fields, so the reason reads the same
// wherever the lock shows.
const QString kKilitNedeni =
    QStringLiteral("Kendi rolünüzü, durumunuzu ve özel yetkilerinizi değiştiremezsiniz.");
const QString kKvkkNedeni = QStringLiteral("KVKK: bu alanı görme yetkiniz yok.");
constexpr Ikon kOnay{0xf058};
constexpr Ikon kEksi{0xf056};

// A record without a status shows a dash instead of an empty label.
QString kfDurumEtiketi(const QString &kod) {
    if (kod.isEmpty())
        return QStringLiteral("—");
    return ayDurumEtiketi(kod);
}

QLabel *kfBolumBasligi(const QString &metin) {
    auto *l = ayFormEtiketi(buyukHarf(metin), Tema::Palet::gri500, 11, true);
    l->setContentsMargins(0, 8, 0, 0);
    return l;
}

// The cast is unchecked: T has to be the value type the selector was created with. The position
// selector is built as DpxSecici<qint64> and is cast back to exactly that.
template <class T> DpxSecici<T> *kfSecici(DpxSeciciTaban *s) {
    return static_cast<DpxSecici<T> *>(s);
}

// The body of a create as the pending file keeps it: the fields in order, without the password.
Json kayitGovdesi(const QList<std::pair<QString, QString>> &alanlar) {
    // Pairs in an array keep the order of the fields and any repeated key, for example
    // [["first_name","Ada"],["phone","0500"]]. govdeAlanlari reads the same shape back.
    Json l = Json::array();
    for (const auto &[a, d] : alanlar)
        if (a != u"password")
            l.push_back(Json::array({a.toStdString(), d.toStdString()}));
    return Json{{"alanlar", l}};
}

// The inverse of kayitGovdesi: turns the kept body back into the field list to send. The password
// was left out of the body, so it is handed in separately and put back directly behind "phone"; a
// body without a phone entry yields a list without a password.
QList<std::pair<QString, QString>> govdeAlanlari(const Json &govde, const QString &sifre) {
    QList<std::pair<QString, QString>> l;
    const Json alanlar = govde.value("alanlar", Json::array());
    for (const Json &e : alanlar) {
        // An entry that is not a pair of two strings is skipped, so a damaged body gives a shorter
        // list instead of a type error from get().
        if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string())
            continue;
        const QString a = QString::fromStdString(e[0].get<std::string>());
        l.append({a, QString::fromStdString(e[1].get<std::string>())});
        if (a == u"phone")
            l.append({QStringLiteral("password"), sifre});
    }
    return l;
}

// The first entry with the key wins, and a missing key gives an empty text, the same as an empty
// value. The password passed on is empty because this is for reading the kept fields only.
QString govdeDegeri(const Json &govde, const QString &anahtar) {
    for (const auto &[a, d] : govdeAlanlari(govde, {}))
        if (a == anahtar)
            return d;
    return {};
}

// The read-back of an open create: the user list holds that e-mail.
QCoro::Task<std::optional<AyKayitSonucu>> epostaylaBul(const AyarlarIstemci *istemci, QString eposta) {
    // The e-mail is a by-value parameter because the coroutine is suspended here and a reference
    // could outlive its text. The client is a plain pointer and has to live until the list
    // arrives. Letter case is ignored in the comparison, and an empty e-mail matches nobody, not
    // even a listed user without one.
    const QList<AyKullanici> liste = co_await istemci->kullanicilar();
    for (const AyKullanici &k : liste)
        if (!eposta.isEmpty() && k.eposta.compare(eposta, Qt::CaseInsensitive) == 0)
            co_return AyKayitSonucu{.mesaj = QStringLiteral("Kullanıcı oluşturuldu."),
                                    .kullaniciKodu = k.kullaniciKodu,
                                    .personelIpucu = {}};
    co_return std::nullopt;
}

// Gives the session's pending writes under the "ayarlar" name; the constructor hands them to the
// create flow.
std::shared_ptr<BekleyenYazmalar> ayBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("ayarlar"));
}

} // namespace

// One right's line on the group page. Exactly one of secim and kilitli is set: the selector when
// the exceptions may be changed, the plain label when the form is locked. Code that walks the rows
// has to test both for null.
struct KullaniciFormuPenceresi::YetkiSatiri {
    qint64 id = 0;
    IkonEtiketi *gosterge = nullptr;
    QLabel *rolden = nullptr;
    DpxMiniSecim<QString> *secim = nullptr;
    QLabel *kilitli = nullptr;
};

// Creates the body widget first and delegates, so the same pointer can go to the base class and
// still be filled by the constructor below.
KullaniciFormuPenceresi::KullaniciFormuPenceresi(Kapsayici &oturum, KullaniciFormuPenceresiState durum,
                                                 QWidget *ust)
    : KullaniciFormuPenceresi(oturum, std::move(durum), ust, new QWidget) {}

// The base class is initialised before d_, so the title and button label are read from durum
// before it is moved away. Only an edit reads durum.detay, since yeniMi() is true exactly when
// there is none.
KullaniciFormuPenceresi::KullaniciFormuPenceresi(Kapsayici &oturum, KullaniciFormuPenceresiState durum,
                                                 QWidget *ust, QWidget *govde)
    : DpxFormPenceresi(
          {.baslik = durum.yeniMi() ? QStringLiteral("Yeni Kullanıcı")
                                    : QStringLiteral("Kullanıcıyı Düzenle · ") + durum.detay->adSoyad(),
           .govde = govde,
           .enFazlaGenislik = 920,
           .birincilEtiket = durum.yeniMi() ? QStringLiteral("Oluştur") : QStringLiteral("Kaydet"),
           .mesgulEtiket = QStringLiteral("Kaydediliyor")},
          ust),
      oturum_(oturum), d_(std::move(durum)) {
    setObjectName(QStringLiteral("KullaniciFormuPenceresi"));
    // Has to come before the pages are built: their editors take their first texts from ilk_, and
    // the unsaved-changes check later compares against it.
    ilk_ = d_.ilkMetinler();
    auto *dizi = dpxDikeyDuzen(govde, 12);
    if (d_.kilitli())
        dizi->addWidget(new AySerit(kKilitNedeni, Ikon{0xf023}, true));
    // The strip starts without tabs; sekmeleriCiz fills it once the pages exist.
    seridi_ = new DpxSekmeSeridi({}, 0, [this](int i) { sekmeSec(i); });
    seridi_->setObjectName(QStringLiteral("kf-sekmeler"));
    dizi->addWidget(seridi_);
    // The order of these three calls is the tab numbering: 0 account, 1 employee, 2 group.
    // alanSekmesi and the tab list in sekmeleriCiz rely on the same numbers, so a new or moved
    // page has to be changed in all three places.
    sayfalar_ = new QStackedWidget;
    sayfalar_->addWidget(hesapSayfasi());
    sayfalar_->addWidget(calisanSayfasi());
    sayfalar_->addWidget(grupSayfasi());
    dizi->addWidget(sayfalar_);

    // A create whose outcome is open: what happened, and the only ways on.
    belirsizBandi_ = new QWidget;
    belirsizBandi_->setObjectName(QStringLiteral("kf-belirsiz"));
    auto *bant = dpxDikeyDuzen(belirsizBandi_);
    belirsizMetni_ = ayFormEtiketi({}, Tema::Palet::amber800);
    belirsizMetni_->setObjectName(QStringLiteral("kf-belirsiz-metni"));
    bant->addWidget(belirsizMetni_);
    auto *dugmeler = new QHBoxLayout;
    auto *say = new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"), .eylem = [this] {
                                  kaydedildiSay();
                              }});
    say->setObjectName(QStringLiteral("kf-kaydedildi-say"));
    dugmeler->addWidget(say);
    dugmeler->addStretch(1);
    bant->addLayout(dugmeler);
    belirsizBandi_->hide();
    dizi->addWidget(belirsizBandi_);

    hataKutusu_ = new AyHataKutusu;
    dizi->addWidget(hataKutusu_);
    // Both redraws come after the pages and the error box, as they write to the strip, the summary
    // label and the rows made above. The rights selectors start at "inherit" and get their real
    // values here.
    sekmeleriCiz();
    yetkileriGuncelle();

    // Only a create gets a write flow. For an edit there is none, so belirsiz() stays false and
    // kaydet takes the direct path.
    if (d_.yeniMi()) {
        const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
        QPointer<KullaniciFormuPenceresi> ben(this);
        // Looks for the outcome by the e-mail in the kept body and ignores the operation id, as
        // the user list is searched by address.
        Akis::GovdeliSonuclandirma geriOku = [istemci](QString, Json govde) {
            return epostaylaBul(istemci, govdeDegeri(govde, QStringLiteral("email")));
        };
        akis_ = new Akis({}, std::move(geriOku), YazmaAkisiAyari{.otomatikTekrar = 0}, this);
        akis_->bekleyenDosyasiAyarla(ayBekleyenYazmalar(oturum_), QStringLiteral("kullanici:yeni"));
        // A create left open last time comes back as open, its fields filled; its password was
        // never stored, so "Tekrar dene" asks for it again.
        const bool geldi = akis_->bekleyeniGeriYukle([istemci, ben](const Json &g) {
            // The password is read when the request is sent, not when the body is restored,
            // because the user types it again in between. The window is held weakly: if it is gone
            // by then, the text is simply empty.
            return Akis::Gonderim([istemci, ben, g](QString kimlik) {
                const QString sifre = ben && ben->sifre_ ? ben->sifre_->metin() : QString();
                return istemci->kullaniciGonder(true, govdeAlanlari(g, sifre), std::move(kimlik));
            });
        });
        if (geldi && akis_->govde()) {
            const Json &g = *akis_->govde();
            const std::pair<const char *, const char *> alanlar[] = {
                {"first_name", "first_name"},
                {"last_name", "last_name"},
                {"email", "email"},
                {"phone", "phone"},
                {"employee_no", "employee_no"},
                {"tc_kimlik", "tc_kimlik"},
                {"iban", "iban"},
                {"emergency_contact", "emergency_contact"}};
            // The editor may be missing: T.C. and IBAN have none when the personal data is hidden,
            // and value() then gives null.
            for (const auto &[a, anahtar] : alanlar)
                if (DpxGirdi *girdi = girdiler_.value(QString::fromLatin1(anahtar)))
                    girdi->setMetin(govdeDegeri(g, QString::fromLatin1(a)));
            if (adres_)
                adres_->setMetin(govdeDegeri(g, QStringLiteral("address")));
            notlar_->setMetin(govdeDegeri(g, QStringLiteral("notes")));
            // From here on kaydet will not resend the create until the password editor holds at
            // least 8 characters.
            sifreYenidenGerekli_ = true;
            // Set before belirsizCiz runs, which fills the banner only when it is empty; this text
            // therefore stays.
            belirsizMetni_->setText(QStringLiteral(
                "Önceki oturumda başlatılan kullanıcı kaydının sonucu belli değil. Kullanıcı listede "
                "varsa \"Kaydedildi say\"; yoksa şifreyi yeniden yazıp \"Tekrar dene\" ile aynı kaydı "
                "gönderin."));
        }
        // The restore above happened before this connection, so the banner is drawn once by hand
        // for the state it left.
        connect(akis_, &YazmaAkisiTemeli::degisti, this, &KullaniciFormuPenceresi::belirsizCiz);
        belirsizCiz();
    }
    // Decides whether closing would lose something. The password counts as soon as it is not
    // empty, since it has no first text to compare with. An open create counts too, even when
    // nothing was typed after it.
    kirliIslevAyarla([this] {
        const AyKullaniciMetinleri m = metinler();
        const AyKullaniciMetinleri &i = ilk_;
        const bool metin = m.ad != i.ad || m.soyad != i.soyad || m.eposta != i.eposta ||
                           m.telefon != i.telefon || !m.sifre.isEmpty() || m.sicilNo != i.sicilNo ||
                           m.tcKimlik != i.tcKimlik || m.iban != i.iban || m.adres != i.adres ||
                           m.acilKisi != i.acilKisi || m.notlar != i.notlar;
        // The baseline is made anew by the same functions that made the first state, so preset
        // values such as the "active" status do not count as changes. The tab and the error are
        // left out of the comparison.
        const KullaniciFormuPenceresiState bas =
            d_.detay ? KullaniciFormuPenceresiState::duzenle(d_.secenekler, *d_.detay)
                     : KullaniciFormuPenceresiState::yeni(d_.secenekler);
        return metin || belirsiz() || d_.durum != bas.durum || d_.rolId != bas.rolId ||
               d_.departmanId != bas.departmanId || d_.pozisyonId != bas.pozisyonId ||
               d_.iseGiris != bas.iseGiris || d_.dogumTarihi != bas.dogumTarihi || d_.ozel != bas.ozel;
    });
    // Both the window's own save and the button set in belirsizCiz arrive through this signal, so
    // kaydet alone decides between a new save and a retry.
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
}

// The rows' records are ours; their widgets belong to the page.
KullaniciFormuPenceresi::~KullaniciFormuPenceresi() {
    qDeleteAll(satirlar_);
}

// Wraps an editor with its label and registers it under the field key. hataGoster names fields by
// these keys, so they have to match the ones that denetle and the server's errors use.
DpxAlan *KullaniciFormuPenceresi::alan(const QString &anahtar, const QString &baslik, bool zorunlu,
                                       QWidget *girdi, const QString &not_) {
    auto *a = new DpxAlan(baslik, zorunlu, girdi, not_);
    alanKaydet(anahtar, a);
    return a;
}

// Makes a one-line editor and remembers it by key. metinler() looks it up by that key, and a key
// it does not find reads as empty text, so the spelling has to agree in both places.
DpxGirdi *KullaniciFormuPenceresi::metinGirdisi(const QString &anahtar, const QString &metin,
                                                const QString &ipucu, bool sayisal, bool mono) {
    auto *g = new DpxGirdi({.metin = metin, .ipucu = ipucu, .sayisal = sayisal, .esAralikli = mono});
    g->setObjectName(QStringLiteral("kf-") + anahtar);
    girdiler_.insert(anahtar, g);
    return g;
}

QWidget *KullaniciFormuPenceresi::hesapSayfasi() {
    auto *s = new QWidget;
    QVBoxLayout *d = sayfaDuzeni(s, 12);
    const bool yeni = d_.yeniMi();
    DpxGirdi *ad = metinGirdisi(QStringLiteral("first_name"), ilk_.ad);
    ad->alan()->setMaxLength(100);
    if (yeni)
        ad->alan()->setFocus();
    d->addWidget(new DpxIkili(alan(QStringLiteral("first_name"), QStringLiteral("Ad"), true, ad),
                              alan(QStringLiteral("last_name"), QStringLiteral("Soyad"), true,
                                   metinGirdisi(QStringLiteral("last_name"), ilk_.soyad))));
    d->addWidget(new DpxIkili(
        alan(QStringLiteral("email"), QStringLiteral("E-posta"), true,
             metinGirdisi(QStringLiteral("email"), ilk_.eposta, QStringLiteral("ornek@firmaniz.com.tr")),
             QStringLiteral("Giriş için kullanılır; tüm sistemde tek olmalıdır.")),
        alan(QStringLiteral("phone"), QStringLiteral("Telefon"), false,
             metinGirdisi(QStringLiteral("phone"), ilk_.telefon, QStringLiteral("05xx xxx xx xx")))));
    sifre_ = aySifreGirdisi(
        {.ipucu = yeni ? QStringLiteral("En az 8 karakter") : QStringLiteral("Boş bırakın = değişmez")});
    sifre_->setObjectName(QStringLiteral("kf-password"));
    QWidget *durum = nullptr;
    // A locked form gets no selector at all, so d_.durum keeps the loaded value and is saved
    // unchanged.
    if (d_.kilitli()) {
        durum = new AyKilitliAlan(kfDurumEtiketi(d_.durum), kKilitNedeni);
    } else {
        QList<DpxSecenek<QString>> s2;
        for (const QString &kod : d_.secenekler.durumlar)
            s2.append({kod, kfDurumEtiketi(kod)});
        // A stored status that the lookups do not offer is added as an extra option; without it
        // the selector would hold a value that none of its options shows.
        if (!d_.secenekler.durumlar.contains(d_.durum))
            s2.append({d_.durum, kfDurumEtiketi(d_.durum)});
        auto *sec = new DpxSecici<QString>(d_.durum, s2, [this](const QString &k) {
            // An emptied selection falls back to "active", so the record does not go out without a
            // status.
            d_.durum = k.isEmpty() ? QStringLiteral("active") : k;
        });
        sec->setObjectName(QStringLiteral("kf-status"));
        durum = sec;
    }
    d->addWidget(new DpxIkili(
        alan(QStringLiteral("password"), QStringLiteral("Şifre"), yeni, sifre_,
             yeni ? QStringLiteral("En az 8 karakter.")
                  : QStringLiteral("Boş bırakırsanız şifre değişmez; doluysa en az 8 karakter.")),
        alan(QStringLiteral("status"), QStringLiteral("Durum"), false, durum,
             QStringLiteral("Pasif ya da askıdaki kullanıcı giriş yapamaz."))));
    if (!yeni) {
        const QString kod = d_.detay->kullaniciKodu.isEmpty() ? QStringLiteral("—") : d_.detay->kullaniciKodu;
        d->addWidget(ayFormEtiketi(QStringLiteral("Kullanıcı ID: ") + kod + QStringLiteral(" · Son giriş: ") +
                                       crTarihSaat(d_.detay->sonGiris),
                                   Tema::Palet::gri500, 11.5));
    }
    d->addStretch(1);
    return s;
}

QWidget *KullaniciFormuPenceresi::calisanSayfasi() {
    auto *s = new QWidget;
    QVBoxLayout *d = sayfaDuzeni(s, 12);
    // 0 stands for "none chosen" in the selectors, while the state holds an empty optional. Each
    // callback turns an id above 0 into a value and anything else back into none.
    QList<DpxSecenek<qint64>> departmanlar{{0, QStringLiteral("— Seçilmedi —")}};
    for (const AyDepartman &dp : d_.secenekler.departmanlar)
        departmanlar.append({dp.id, dp.ad});
    auto *departman =
        new DpxSecici<qint64>(d_.departmanId.value_or(0), departmanlar, [this](const qint64 &id) {
            // The state changes first, as it decides whether the chosen position survives the new
            // department. Only then are the options rebuilt from it; the other way round the list
            // would belong to the old department.
            d_.departmanSec(id > 0 ? std::optional<qint64>(id) : std::nullopt);
            pozisyonlariKur();
        });
    departman->setObjectName(QStringLiteral("kf-department_id"));
    // Created without options because they depend on the department. pozisyonlariKur fills them
    // below.
    pozisyonSecici_ = new DpxSecici<qint64>(d_.pozisyonId.value_or(0), {}, [this](const qint64 &id) {
        d_.pozisyonId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    });
    pozisyonSecici_->setObjectName(QStringLiteral("kf-position_id"));
    pozisyonAlani_ = alan(QStringLiteral("position_id"), QStringLiteral("Pozisyon"), false, pozisyonSecici_);
    d->addWidget(
        new DpxIkili(alan(QStringLiteral("department_id"), QStringLiteral("Departman"), false, departman),
                     pozisyonAlani_));
    // Has to follow the creation of both the selector and its field, since it also sets the
    // field's hint.
    pozisyonlariKur();
    auto *iseGiris = new AyTarihAlani(d_.iseGiris, [this](std::optional<QDate> t) { d_.iseGiris = t; });
    iseGiris->setObjectName(QStringLiteral("kf-hire_date"));
    d->addWidget(
        new DpxIkili(alan(QStringLiteral("employee_no"), QStringLiteral("Sicil No"), false,
                          metinGirdisi(QStringLiteral("employee_no"), ilk_.sicilNo)),
                     alan(QStringLiteral("hire_date"), QStringLiteral("İşe Giriş"), false, iseGiris)));
    d->addWidget(kfBolumBasligi(QStringLiteral("Kişisel bilgiler (KVKK)")));
    const bool kvkk = d_.kvkk();
    const auto kilit = [this](const QString &deger) {
        // Only whether a value is stored shows; the value itself never reaches this window.
        return new AyKilitliAlan(deger.isEmpty() ? QStringLiteral("—") : QStringLiteral("••••••"),
                                 kKvkkNedeni);
    };
    // A new user has no detail, so an empty one stands in and the locked fields below need no case
    // of their own. It lives to the end of the method, as long as the reference to it.
    const AyKullaniciDetay bos;
    const AyKullaniciDetay &det = d_.detay ? *d_.detay : bos;
    // Without the right to see personal data, no T.C., IBAN or address editor is made: adres_
    // stays unset and metinler() gives empty texts for all three. Code that uses these editors has
    // to allow for their absence.
    if (!kvkk) {
        d->addWidget(
            new AySerit(QStringLiteral("Kişisel verileri (doğum tarihi, T.C. kimlik, IBAN, adres) görme "
                                       "yetkiniz yok; kayıtlı değerler korunur."),
                        Ikon{0xf05a}, false));
        d->addWidget(new DpxIkili(
            alan(QStringLiteral("birth_date"), QStringLiteral("Doğum Tarihi"), false, kilit(det.dogumTarihi)),
            alan(QStringLiteral("tc_kimlik"), QStringLiteral("T.C. Kimlik No"), false, kilit(det.tcKimlik))));
        d->addWidget(alan(QStringLiteral("iban"), QStringLiteral("IBAN"), false, kilit(det.iban)));
        d->addWidget(alan(QStringLiteral("address"), QStringLiteral("Adres"), false, kilit(det.adres)));
    } else {
        auto *dogum =
            new AyTarihAlani(d_.dogumTarihi, [this](std::optional<QDate> t) { d_.dogumTarihi = t; });
        dogum->setObjectName(QStringLiteral("kf-birth_date"));
        DpxGirdi *tc = metinGirdisi(QStringLiteral("tc_kimlik"), ilk_.tcKimlik, {}, true);
        tc->alan()->setMaxLength(14);
        d->addWidget(
            new DpxIkili(alan(QStringLiteral("birth_date"), QStringLiteral("Doğum Tarihi"), false, dogum),
                         alan(QStringLiteral("tc_kimlik"), QStringLiteral("T.C. Kimlik No"), false, tc)));
        d->addWidget(
            alan(QStringLiteral("iban"), QStringLiteral("IBAN"), false,
                 metinGirdisi(QStringLiteral("iban"), ilk_.iban, QStringLiteral("TR.."), false, true)));
        adres_ = new AyCokSatirGirdi(ilk_.adres);
        adres_->setObjectName(QStringLiteral("kf-address"));
        d->addWidget(alan(QStringLiteral("address"), QStringLiteral("Adres"), false, adres_));
    }
    d->addWidget(kfBolumBasligi(QStringLiteral("Acil durum kişisi")));
    d->addWidget(alan(QStringLiteral("emergency_contact"), QStringLiteral("Acil durum kişisi"), false,
                      metinGirdisi(QStringLiteral("emergency_contact"), ilk_.acilKisi,
                                   QStringLiteral("Ad soyad · telefon · yakınlık"))));
    d->addWidget(kfBolumBasligi(QStringLiteral("Notlar")));
    notlar_ = new AyCokSatirGirdi(ilk_.notlar);
    notlar_->setObjectName(QStringLiteral("kf-notes"));
    d->addWidget(alan(QStringLiteral("notes"), QStringLiteral("Notlar"), false, notlar_));
    d->addStretch(1);
    return s;
}

// Rebuilds the position options for the current department. Called while the page is built and
// after each change of department, with d_ already up to date.
void KullaniciFormuPenceresi::pozisyonlariKur() {
    QList<DpxSecenek<qint64>> l{{0, QStringLiteral("— Seçilmedi —")}};
    for (const AyPozisyon &p : d_.secenekler.pozisyonlarFor(d_.departmanId))
        l.append({p.id, p.ad});
    auto *s = kfSecici<qint64>(pozisyonSecici_);
    // Options before value, so that the value is set against the new list and not the old
    // department's. A position dropped by departmanSec shows as 0, "Seçilmedi".
    s->setOgeler(l);
    s->setDeger(d_.pozisyonId.value_or(0));
    pozisyonAlani_->setIpucu(d_.departmanId ? QStringLiteral("Seçili departmanın pozisyonları.") : QString());
}

QWidget *KullaniciFormuPenceresi::grupSayfasi() {
    auto *s = new QWidget;
    QVBoxLayout *d = sayfaDuzeni(s, 10);
    // Reads the group from d_ at each call, so the same function gives the first hint and the one
    // after a change. An unknown group or one without a description gets the general sentence.
    const auto rolNotu = [this] {
        const std::optional<AyRol> r = d_.secenekler.rol(d_.rolId);
        return r && !r->aciklama.isEmpty() ? r->aciklama
                                           : QStringLiteral("Kullanıcının yetkileri grubundan gelir.");
    };
    QWidget *grup = nullptr;
    if (d_.kilitli()) {
        const std::optional<AyRol> r = d_.secenekler.rol(d_.rolId);
        grup = new AyKilitliAlan(r ? r->ad : QStringLiteral("Grup yok"), kKilitNedeni);
    } else {
        QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Grup yok")}};
        for (const AyRol &r : d_.secenekler.roller)
            l.append({r.id, r.ad});
        // A group missing from the lookups still gets an option, so the user's present group stays
        // visible and selected: id 7 appears as "Grup #7".
        if (d_.rolId && !d_.secenekler.rol(d_.rolId))
            l.append({*d_.rolId, QStringLiteral("Grup #") + QString::number(*d_.rolId)});
        auto *sec = new DpxSecici<qint64>(d_.rolId.value_or(0), l, [this, rolNotu](const qint64 &id) {
            // The new group goes into the state before the hint and the rights are redrawn, as
            // both are worked out from d_.rolId. The exceptions are not touched here; they now
            // apply on top of the new group's rights.
            d_.rolId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
            grupAlani_->setIpucu(rolNotu());
            yetkileriGuncelle();
        });
        sec->setObjectName(QStringLiteral("kf-role_id"));
        grup = sec;
    }
    grupAlani_ = alan(QStringLiteral("role_id"), QStringLiteral("Kullanıcı grubu"), false, grup, rolNotu());
    d->addWidget(grupAlani_);
    ozet_ = ayFormEtiketi({}, Tema::Palet::gri800, 12.5, true);
    ozet_->setObjectName(QStringLiteral("kf-ozet"));
    d->addWidget(ozet_);
    d->addWidget(ayFormEtiketi(
        QStringLiteral("Devral: grubun yetkisi geçerli · Ver: grup vermese de açık · Engelle: grup "
                       "verse de kapalı."),
        Tema::Palet::gri500, 11.5));
    // With no catalogue there are no rows and no module counters. The summary label already exists
    // at this point, so yetkileriGuncelle still works and its loops have nothing to do.
    if (d_.secenekler.katalog.isEmpty()) {
        d->addWidget(new DpxBos({.simge = Ikon{0xf505}, .baslik = QStringLiteral("Yetki kataloğu boş.")}));
        return s;
    }
    for (const AyYetkiModulu &m : d_.secenekler.katalog) {
        auto *blok = new QWidget;
        blok->setObjectName(QStringLiteral("kf-modul-") + m.modulKodu);
        blok->setAttribute(Qt::WA_StyledBackground);
        // The rule names the block by its object name, so the border stays on the block; a rule
        // without a selector would pass on to the labels inside it. The name therefore has to be
        // set before this line.
        blok->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 10px; }")
                                .arg(blok->objectName(), Tema::stilRengi(Tema::Palet::gri200)));
        auto *bd = dpxDikeyDuzen(blok, 4, {12, 8, 12, 8});
        auto *bas = new QHBoxLayout;
        bas->addWidget(ayFormEtiketi(m.etiket, Tema::Palet::gri800, 12.5, true), 1);
        QLabel *rolden = ayFormEtiketi(QStringLiteral("ROLDEN"), Tema::Palet::gri400, 10.5, true);
        // The widths of 60 here and 230 for the counter come back in the rows below, which keeps
        // the columns in line under their headings. Change them together.
        rolden->setFixedWidth(60);
        rolden->setAlignment(Qt::AlignCenter);
        bas->addWidget(rolden);
        QLabel *sayi = ayFormEtiketi({}, Tema::Palet::gri500, 11.5);
        sayi->setFixedWidth(230);
        sayi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bas->addWidget(sayi);
        bd->addLayout(bas);
        QList<qint64> kimlikler;
        for (const AyYetki &y : m.yetkiler) {
            kimlikler.append(y.id);
            // The record is a plain struct without a Qt parent; satirlar_ holds it until the
            // destructor deletes it.
            auto *satir = new YetkiSatiri{.id = y.id};
            auto *sd = new QHBoxLayout;
            sd->setSpacing(8);
            satir->gosterge = new IkonEtiketi(kOnay, 13, QColor(Tema::Palet::yesil600));
            sd->addWidget(satir->gosterge);
            sd->addWidget(ayFormEtiketi(y.etiket, Tema::Palet::gri700, 12.5), 1);
            satir->rolden = ayFormEtiketi({}, Tema::Palet::gri400, 12);
            satir->rolden->setFixedWidth(60);
            satir->rolden->setAlignment(Qt::AlignCenter);
            sd->addWidget(satir->rolden);
            if (d_.kilitli()) {
                satir->kilitli = ayFormEtiketi({}, Tema::Palet::gri500, 11.5);
                satir->kilitli->setFixedWidth(230);
                satir->kilitli->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                sd->addWidget(satir->kilitli);
            } else {
                const qint64 id = y.id;
                // Starts at "inherit" whatever is stored; the constructor's call to
                // yetkileriGuncelle puts in the user's actual exception. The callback keeps its
                // own copy of the id because the loop variable is gone by the time it runs.
                satir->secim =
                    new DpxMiniSecim<QString>(QStringLiteral("inherit"),
                                              {{QStringLiteral("inherit"), QStringLiteral("Devral")},
                                               {QStringLiteral("grant"), QStringLiteral("Ver")},
                                               {QStringLiteral("block"), QStringLiteral("Engelle")}},
                                              [this, id](const QString &deger) { ozelSec(id, deger); });
                satir->secim->setObjectName(QStringLiteral("kf-yetki-") + QString::number(y.id));
                sd->addWidget(satir->secim, 0, Qt::AlignRight);
            }
            bd->addLayout(sd);
            satirlar_.append(satir);
        }
        // Pairs the counter with its module's right ids, so the number can be worked out again
        // without going through the catalogue.
        blokSayilari_.append({sayi, kimlikler});
        d->addWidget(blok);
    }
    return s;
}

// Repeats the lock check although a locked form has no selectors, so the rule also holds for a
// call that does not come from a row.
void KullaniciFormuPenceresi::ozelSec(qint64 yetki, const QString &deger) {
    if (d_.kilitli())
        return;
    d_.ozelAyarla(yetki, deger);
    yetkileriGuncelle();
}

QString KullaniciFormuPenceresi::ozetMetni() const {
    return ozet_->text();
}

// Redraws everything on the group page that depends on rights, from d_ alone, and so has to run
// after every change of group or exception. Say the group gives rights 1, 2 and 3, right 3 is
// blocked and right 9 is granted: 3 keeps its tick in the group column but shows as not in effect,
// while 9 has a dash there and shows as in effect.
void KullaniciFormuPenceresi::yetkileriGuncelle() {
    const QSet<qint64> rolden = d_.roldenGelen();
    ozet_->setText(QStringLiteral("Rolden %1 yetki · Özel: %2 ver, %3 engel")
                       .arg(rolden.size())
                       .arg(d_.verilen())
                       .arg(d_.engellenen()));
    static const QHash<QString, QString> etiketler{{QStringLiteral("grant"), QStringLiteral("Ver")},
                                                   {QStringLiteral("block"), QStringLiteral("Engelle")}};
    for (YetkiSatiri *s : satirlar_) {
        const bool etkin = d_.etkin(s->id);
        s->gosterge->simgeAyarla(etkin ? kOnay : kEksi);
        s->gosterge->renkAyarla(QColor(etkin ? Tema::Palet::yesil600 : Tema::Palet::gri400));
        s->rolden->setText(rolden.contains(s->id) ? QStringLiteral("✓") : QStringLiteral("—"));
        s->rolden->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(Tema::stilRengi(rolden.contains(s->id) ? Tema::Palet::yesil600 : Tema::Palet::gri400)));
        // A right without an entry in ozel has no exception, which the selector shows as "inherit"
        // and the locked label as "Devral".
        const QString o = d_.ozel.value(s->id, QStringLiteral("inherit"));
        if (s->secim)
            s->secim->setDeger(o);
        if (s->kilitli)
            s->kilitli->setText(etiketler.value(o, QStringLiteral("Devral")));
    }
    for (const auto &[sayi, kimlikler] : blokSayilari_) {
        int etkin = 0;
        // Each right in effect adds 1. In the example above, a module holding 1, 2, 3 and 9 reads
        // "3 / 4 etkin".
        for (qint64 id : kimlikler)
            etkin += d_.etkin(id);
        sayi->setText(QStringLiteral("%1 / %2 etkin").arg(etkin).arg(kimlikler.size()));
    }
}

QWidget *KullaniciFormuPenceresi::sayfa(int i) const {
    return sayfalar_->widget(i);
}

// Turns to a tab, from the strip or for an error. The number is held within 0 to 2, so 5 opens the
// last page and widget(i) is not asked for one that does not exist.
void KullaniciFormuPenceresi::sekmeSec(int sekme) {
    d_.sekme = std::clamp(sekme, 0, 2);
    sayfalar_->setCurrentIndex(d_.sekme);
    // The window is as tall as the tab shown, not the tallest one.
    for (int i = 0; i < sayfalar_->count(); ++i)
        sayfalar_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                            i == d_.sekme ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // Makes the layout ask for the stack's size again after the policies changed.
    sayfalar_->updateGeometry();
    sekmeleriCiz();
}

// Redraws the tabs with the error mark. -1 means no field is at fault. The form holds one error at
// a time, so the count on the marked tab is 1.
void KullaniciFormuPenceresi::sekmeleriCiz() {
    const int isaretli =
        d_.hataAlani.isEmpty() ? -1 : KullaniciFormuPenceresiState::alanSekmesi(d_.hataAlani);
    QList<DpxSekme> l{
        {.etiket = QStringLiteral("Hesap"), .simge = Ikon{0xf007}, .anahtar = QStringLiteral("hesap")},
        {.etiket = QStringLiteral("Çalışan Bilgileri"),
         .simge = Ikon{0xf2c2},
         .anahtar = QStringLiteral("calisan")},
        {.etiket = QStringLiteral("Grup & Yetkiler"),
         .simge = Ikon{0xf505},
         .anahtar = QStringLiteral("grup")}};
    if (isaretli >= 0)
        l[isaretli].hataSayisi = 1;
    seridi_->sekmeleriAyarla(l);
    seridi_->seciliAyarla(d_.sekme);
}

// Reads the editors as they stand now. Fields whose editor was not built, as with hidden personal
// data, come back empty.
AyKullaniciMetinleri KullaniciFormuPenceresi::metinler() const {
    const auto m = [this](const char *a) {
        DpxGirdi *g = girdiler_.value(QString::fromLatin1(a));
        return g ? g->metin() : QString();
    };
    // Named initialisers have to follow the order in which AyKullaniciMetinleri declares its
    // members; a new field goes in at the same place in both.
    return {.ad = m("first_name"),
            .soyad = m("last_name"),
            .eposta = m("email"),
            .telefon = m("phone"),
            .sifre = sifre_->metin(),
            .sicilNo = m("employee_no"),
            .tcKimlik = m("tc_kimlik"),
            .iban = m("iban"),
            .adres = adres_ ? adres_->metin() : QString(),
            .acilKisi = m("emergency_contact"),
            .notlar = notlar_->metin()};
}

// The one place that sets or clears the form's error. With a message and a field it marks the
// field and opens its tab, so "role_id" leads to tab 2. With a message alone the box shows it and
// the tab stays. An empty message clears everything.
void KullaniciFormuPenceresi::hataGoster(const QString &mesaj, const QString &alan) {
    d_.hata = mesaj;
    d_.hataAlani = mesaj.isEmpty() ? QString() : alan;
    QList<std::pair<QString, QString>> hatalar;
    if (!mesaj.isEmpty() && !alan.isEmpty())
        hatalar.append({alan, mesaj});
    // Also called with an empty list, which is how the mark of an earlier error goes away.
    alanHatalariAyarla(hatalar);
    hataKutusu_->mesajAyarla(mesaj);
    if (!d_.hataAlani.isEmpty())
        d_.sekme = KullaniciFormuPenceresiState::alanSekmesi(d_.hataAlani);
    // Runs even when the tab stays the same, because it redraws the strip and with it the error
    // mark.
    sekmeSec(d_.sekme);
}

// True only for a create whose outcome is not known. An edit has no flow and gives false.
bool KullaniciFormuPenceresi::belirsiz() const {
    return akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
}

// Brings the banner and the main button in line with the flow's state. Runs on every change the
// flow reports, so it has to give the same result when called repeatedly.
void KullaniciFormuPenceresi::belirsizCiz() {
    const bool acik = belirsiz();
    belirsizBandi_->setVisible(acik);
    // The label changes but the action does not: kaydet checks belirsiz() itself and then retries
    // instead of creating.
    birincilAyarla(acik ? QStringLiteral("Tekrar dene") : QStringLiteral("Oluştur"),
                   [this] { Q_EMIT kaydetIstendi(); });
    // Only an empty banner is filled, so the more exact text from a restored create or from the
    // read-back is not overwritten.
    if (acik && belirsizMetni_->text().isEmpty())
        belirsizMetni_->setText(akis_->hata() ? akis_->hata()->message()
                                              : yazmaBelirsizMetni(AyarHata::kurallar()));
    // Emptied once the outcome is settled, so that a later open create gets its own text and not
    // this one's.
    if (!acik)
        belirsizMetni_->clear();
}

// Saves the form, or sends an open create again. Does nothing while a save is running, after the
// window has finished or while the flow is still asking for the outcome; a second click therefore
// starts no second write.
QCoro::Task<> KullaniciFormuPenceresi::kaydet() {
    if (DpxFormPenceresi::durum().mesgul() || bitti() || (akis_ && akis_->sorguluyor()))
        co_return;
    const AyKullaniciMetinleri m = metinler();
    // The window can be closed while the request is under way, so the code after the wait goes
    // through this guard before it touches a member.
    QPointer<KullaniciFormuPenceresi> ben(this);
    const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    Kayit::Yazma yazma;
    if (belirsiz()) {
        // Only the same create goes again, under its id.
        if (sifreYenidenGerekli_ && m.sifre.size() < 8) {
            // Only a create restored from an earlier session needs this, as its password was not
            // kept. With 7 characters it stops here and nothing is sent; the create stays open.
            hataGoster(
                QStringLiteral("Aynı kaydı yeniden göndermek için şifreyi yeniden yazın (en az 8 karakter)."),
                QStringLiteral("password"));
            co_return;
        }
        // The flow is copied to a local so that the function holds no pointer to the window. What
        // was typed since is not checked or collected on this path.
        Akis *akis = akis_;
        yazma = [akis] {
            return akis->tekrarDene();
        };
    } else {
        // denetle gives (field, message) for the first failure only, while hataGoster takes the
        // message first, hence second before first.
        if (const auto h = d_.denetle(m)) {
            hataGoster(h->second, h->first);
            co_return;
        }
        // The record is a snapshot that the functions below copy, so typing during the wait does
        // not change what is sent.
        const AyKullaniciKaydi kayit = d_.kayit(m);
        if (akis_) {
            Akis *akis = akis_;
            Akis::Gonderim gonderim = [istemci, kayit](QString kimlik) {
                return istemci->kullaniciKaydet(kayit, std::move(kimlik));
            };
            // Two forms of the same create: the body to be kept, without the password, and the
            // function that sends the full record. The flow supplies the operation id to the
            // latter.
            const Json govde = kayitGovdesi(kayit.govde());
            yazma = [akis, govde, gonderim] {
                return akis->yaz(govde, gonderim);
            };
        } else {
            // An edit goes out directly, without an operation id or a kept body.
            yazma = [istemci, kayit] {
                return formIstegi(istemci->kullaniciKaydet(kayit));
            };
        }
    }
    // The checks have passed, so the previous error is cleared before the new attempt; on a retry
    // this also removes the request for the password.
    hataGoster({}, {});
    Kayit::Ayar ayar{.akis = akis_,
                     .bulunamadi = QStringLiteral(
                         "Kaydın sonucu belli değil ve kullanıcı listede görünmüyor. \"Tekrar dene\" aynı "
                         "kaydı aynı işlem numarasıyla gönderir; ikinci bir kullanıcı oluşmaz."),
                     .ogrenilemedi = QStringLiteral(
                         "Kaydın sonucu belli değil; kullanıcı listesi de okunamadı. Listeye bakıp "
                         "\"Kaydedildi say\" ya da \"Tekrar dene\" seçin."),
                     .bulunamayanSerbest = false,
                     .reddet = [ben](const QString &metin, const std::optional<AyarHata> &hata) {
                         // A refused save shows its message; the error's field, if it names one,
                         // decides which tab opens. The guard is needed because the answer may
                         // arrive after the window is gone.
                         if (ben)
                             ben->hataGoster(metin, hata ? hata->alan() : QString());
                     }};
    QCoro::Task<Kayit::Sonuc> kayit =
        Kayit::kaydet(DpxFormPenceresi::durum(), std::move(yazma), std::move(ayar));
    const Kayit::Sonuc s = co_await std::move(kayit);
    // Has to come first after the wait: until ben is checked, no member may be used.
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc) {
        bitirBasariyla(*s.sonuc);
    } else if (s.belirsiz) {
        // The read-back's word on the open create.
        belirsizMetni_->setText(s.bantMetni);
        belirsizCiz();
    }
}

// Builds the result for the caller and closes. The second line joins the parts that exist, so a
// create with code K12 and no further hint gives "Kullanıcı ID: K12". The code is left out for an
// edit, where the form already shows it.
void KullaniciFormuPenceresi::bitirBasariyla(const AyKayitSonucu &s) {
    QStringList alt;
    if (d_.yeniMi() && !s.kullaniciKodu.isEmpty())
        alt << QStringLiteral("Kullanıcı ID: ") + s.kullaniciKodu;
    if (!s.personelIpucu.isEmpty())
        alt << s.personelIpucu;
    // Stored before bitir, because ac reads it once the window has finished.
    sonuc_ = AyKullaniciFormuSonucu{.mesaj = s.mesaj, .alt = alt.join(QStringLiteral(" · "))};
    bitir(true);
}

// Closes an open create on the user's word that it was saved. Works only while the outcome is open
// and no save is running.
QCoro::Task<> KullaniciFormuPenceresi::kaydedildiSay() {
    if (!belirsiz() || DpxFormPenceresi::durum().mesgul())
        co_return;
    QPointer<KullaniciFormuPenceresi> ben(this);
    co_await akis_->kaydedildiSay();
    // The window may have gone during the wait, and oturum_, sonuc_ and bitir all belong to it.
    if (!ben)
        co_return;
    // The users page reads its own list; the settings' reload reaches it wherever it was opened from.
    ayarlarTazelemeProvider(oturum_).artir();
    sonuc_ = AyKullaniciFormuSonucu{.mesaj = QStringLiteral("Kullanıcı kaydedildi sayıldı."), .alt = {}};
    bitir(true);
}

QCoro::Task<std::optional<AyKullaniciFormuSonucu>>
KullaniciFormuPenceresi::ac(QWidget *baglam, Kapsayici &oturum, KullaniciFormuPenceresiState durum) {
    // The window is watched through a weak pointer, since it can be destroyed while the coroutine
    // waits for it to finish.
    auto *p = new KullaniciFormuPenceresi(oturum, std::move(durum));
    QPointer<KullaniciFormuPenceresi> bekci(p);
    const QVariant son = co_await formPenceresiAc(baglam, p);
    // No valid value, or a window that is already gone, counts as "nothing saved"; the second test
    // also keeps sonuc() from being called on a deleted window.
    if (!son.isValid() || !bekci)
        co_return std::nullopt;
    co_return bekci->sonuc();
}

} // namespace tarvix
