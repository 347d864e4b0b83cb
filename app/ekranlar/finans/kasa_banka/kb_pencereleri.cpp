/*
 * Builds the windows that write cash and bank data: the account editor, the manual movement and
 * the transfer between two accounts. The functions at the end create a body widget and hand it to
 * finGovdeyiKaydet with its title, width and notice texts. A body keeps its values in d_, which
 * the fields fill and from which yenile derives hints, balances and warnings. kaydet checks the
 * values locally, builds the JSON and sends it. The account body sends through KbIstemci under its
 * own request id; the other two go through a KbYazici, which can hold a write whose outcome is
 * still unknown.
 */
#include "app/ekranlar/finans/kasa_banka/kb_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_yazma_govdesi.h"
#include "app/ekranlar/finans/fin_yazma_penceresi.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_form_mantigi.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace tarvix {

namespace {

QString hesapEtiketi(const FinHesap &h) {
    return h.ad + QStringLiteral(" · ") + h.tipEtiket;
}

// ---- The account window ----

// The account's save is no movement on the writer: it goes under a request id of its own
// (YazmaKimligi), the editor window's busy state showing it.
class HesapGovdesi final : public FinGovde<KbYazmaSonucu> {
public:
    // An empty hesap means a new account. hesap_ is declared before d_, so it already holds the
    // moved account when hesaptan reads it; swapping the two members would read an account not yet
    // built.
    HesapGovdesi(Kapsayici &oturum, std::optional<FinHesap> hesap)
        : FinGovde(14, nullptr), oturum_(oturum), hesap_(std::move(hesap)),
          d_(KbHesapDegerleri::hesaptan(hesap_, finBugun())) {
        auto *tip = new DpxSecici<QString>(d_.tip,
                                           {{QStringLiteral("kasa"), QStringLiteral("Kasa")},
                                            {QStringLiteral("banka"), QStringLiteral("Banka")},
                                            {QStringLiteral("pos"), QStringLiteral("POS")},
                                            {QStringLiteral("kredi_karti"), QStringLiteral("Kredi Kartı")}},
                                           [this](const QString &t) {
                                               // An empty choice falls back to "kasa", so the
                                               // picker cannot leave the type blank.
                                               d_.tip = t.isEmpty() ? QStringLiteral("kasa") : t;
                                               yenile();
                                           });
        tip->setObjectName(QStringLiteral("tip"));
        auto *ad = finMetinAlani(d_.ad, QStringLiteral("Örn: Ana Kasa, İş Bankası TL"), 120,
                                 [this](const QString &m) { d_.ad = m; });
        ad->setObjectName(QStringLiteral("ad"));
        tipAlani_ = new DpxAlan(QStringLiteral("Tip"), false, tip);
        adAlani_ = new DpxAlan(QStringLiteral("Hesap Adı"), true, ad);
        kok_->addWidget(finIkili(tipAlani_, adAlani_, this));

        auto *banka = finMetinAlani(d_.banka, QString(), 120, [this](const QString &m) { d_.banka = m; });
        iban_ = finMetinAlani(d_.iban, QStringLiteral("TR00 0000 …"), 42, [this](const QString &m) {
            // Editing drops the error that the server or the check left on the field. yenile then
            // runs ibanHatasiniGoster, which can show the verdict on the text as it now stands.
            d_.iban = m;
            hataKaldir(QStringLiteral("iban"));
            yenile();
        });
        iban_->setObjectName(QStringLiteral("iban"));
        iban_->alan()->setFont(QFont(QStringLiteral("Consolas"), 10));
        // This only limits which characters can be typed: letters A to Z, digits and spaces.
        // Whether the number is a valid IBAN is decided by ibanHatasi.
        iban_->alan()->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9 ]*")), iban_->alan()));
        bankaAlani_ = new DpxAlan(QStringLiteral("Banka Adı"), false, banka);
        ibanAlani_ = new DpxAlan(QStringLiteral("IBAN"), false, iban_);
        // Kept as one widget so that yenile can show or hide the bank name and the IBAN together
        // when the type changes.
        bankaSatiri_ = finIkili(bankaAlani_, ibanAlani_, this);
        kok_->addWidget(bankaSatiri_);

        auto *acilis = new FinTutarAlani(d_.acilis, true, [this](const QString &m) {
            d_.acilis = m;
            yenile();
        });
        acilis->setObjectName(QStringLiteral("acilis"));
        auto *tarih =
            finGunKutusu(d_.acilisTarihi, QStringLiteral("Açılış bakiyesi tarihi"), [this] { yenile(); });
        acilisAlani_ = new DpxAlan(QStringLiteral("Açılış Bakiyesi (₺)"), false, acilis);
        acilis->satirKoy(acilisAlani_);
        tarihAlani_ = new DpxAlan(QStringLiteral("Açılış Tarihi"), false, tarih);
        kok_->addWidget(finIkili(acilisAlani_, tarihAlani_, this));

        kok_->addWidget(new DpxOnayKutusu(
            d_.varsayilan, QStringLiteral("Varsayılan hesap"),
            QStringLiteral("Cari tahsilat, masraf ve çek işlemlerinde önceden seçili gelir."),
            [this](bool v) { d_.varsayilan = v; }));
        kok_->addWidget(new FinNot(
            QStringLiteral("Para birimi: TRY. Döviz (USD/EUR) hesapları ve kur farkı sonraki sürümde "
                           "eklenecek."),
            FinNotTuru::bilgi, {}, Ikon{0xf023}, this));
        // Made without text; yenile writes it for an existing account. For a new account it stays
        // hidden, because there is no earlier opening balance to change.
        acilisNotu_ = new FinNot(QString(), FinNotTuru::uyari, {}, {}, this);
        kok_->addWidget(acilisNotu_);
        hataNotuKoy();
        yenile();
        // Taken last, so everything the constructor filled in counts as the starting state. kirli
        // compares values with this copy, so a change that is typed and then undone leaves the
        // window unchanged.
        ilk_ = d_;
    }

    bool kirli() const { return !(d_ == ilk_); }

    // Runs the local check, then the request, then the refresh and the close. The body can be
    // destroyed while the request is awaited, so its members are used after the wait only once ben
    // has been tested.
    QCoro::Task<> kaydet() {
        QPointer<HesapGovdesi> ben(this);
        // With a local error nothing is sent: the errors go under their fields and the window
        // stays open.
        const KbAlanHatalari yerel = kbHesapHatalari(d_);
        if (!yerel.isEmpty()) {
            hatalariAyarla(finAlanHatalari(yerel));
            yenile();
            co_return;
        }
        Json govde = kbHesapGovdesi(d_, hesap_);
        // For an existing account an empty body means that no value differs, so the window closes
        // without a request. A new account's body is not tested this way.
        if (hesap_ && govde.empty()) {
            dpxDiyalogKapat(this);
            co_return;
        }
        // The one save: busy while the request runs; a refusal, or an outcome left open, stands in
        // the window's own error line and under its fields.
        QPointer<HesapGovdesi> g(this);
        // An ordinary lambda that returns a task, not a coroutine itself: gonder takes the body by
        // value and keeps it in its own frame, so the request does not depend on how long this
        // closure lives. The closure keeps its copy too.
        HesapKaydi::Yazma yazma = [g,
                                   govde = std::move(govde)]() -> QCoro::Task<std::optional<KbYazmaSonucu>> {
            g->genelHataAyarla(QString());
            g->hatalariAyarla({});
            g->yenile();
            return g->gonder(govde);
        };
        HesapKaydi::Ayar ayar;
        // Shows a refusal: the text goes to the window's error line and the server's field errors
        // under their fields. Without a FinHata the old field errors are cleared. g is tested
        // because the body may be gone when the refusal arrives.
        ayar.reddet = [g](const QString &metin, const std::optional<FinHata> &h) {
            if (!g)
                return;
            g->genelHataAyarla(metin);
            g->hatalariAyarla(h ? h->hatalar() : QList<std::pair<QString, QString>>());
            g->yenile();
        };
        QCoro::Task<HesapKaydi::Sonuc> kayit =
            HesapKaydi::kaydet(pencere->durum(), std::move(yazma), std::move(ayar));
        const HesapKaydi::Sonuc s = co_await std::move(kayit);
        // Nothing more to do when the body is gone or no request was sent.
        if (!ben || s.gonderilmedi)
            co_return;
        // An unknown outcome refreshes the screen as well, since the server may have stored the
        // account. A definite refusal changed nothing, so it reloads nothing. The window closes
        // only on a real result.
        if (s.sonuc || (s.hata && s.hata->belirsiz()))
            finTazele(oturum_);
        if (s.sonuc)
            bitir(*s.sonuc);
    }

private:
    using HesapKaydi = FormKaydi<KbYazmaSonucu, FinHata>;

    // The request under the id this body keeps while its outcome is open.
    QCoro::Task<std::optional<KbYazmaSonucu>> gonder(Json govde) {
        QPointer<HesapGovdesi> ben(this);
        // The id is asked for with the body in hand, so this must come before govde is moved into
        // the request below.
        const QString kimlik = kimlik_.al(govde);
        KbIstemci *istemci = &kbIstemciProvider(oturum_);
        // Id 0 makes hesapKaydet post to the account list and so open a new account; an existing
        // one, say 7, goes to "/finans/hesaplar/7".
        QCoro::Task<IstekYaniti<KbYazmaSonucu>> gorev =
            yanitiBekle(istemci->hesapKaydet(hesap_ ? hesap_->id : 0, std::move(govde), kimlik));
        // yanitiBekle delivers a failure as a value in yanit.hata instead of throwing. That gives
        // kimlik_ the chance to learn the outcome, success included, before the failure is thrown
        // on to the caller.
        IstekYaniti<KbYazmaSonucu> yanit = co_await std::move(gorev);
        if (ben)
            kimlik_.sonuc(yanit.hata);
        if (yanit.hata)
            std::rethrow_exception(yanit.hata);
        co_return std::move(yanit.deger);
    }
    // Ties the server's field names to the fields, so that an error reported under a name appears
    // at its field. The IBAN brings a callback because its line can also show the live check,
    // which a plain assignment would overwrite.
    void alanlariKaydet() override {
        pencere->alanKaydet(QStringLiteral("iban"), ibanAlani_,
                            [this](const std::optional<QString> &) { ibanHatasiniGoster(); });
        pencere->alanKaydet(QStringLiteral("ad"), adAlani_);
        pencere->alanKaydet(QStringLiteral("tip"), tipAlani_);
        pencere->alanKaydet(QStringLiteral("banka_adi"), bankaAlani_);
        pencere->alanKaydet(QStringLiteral("acilis_bakiyesi"), acilisAlani_);
        pencere->alanKaydet(QStringLiteral("acilis_tarihi"), tarihAlani_);
    }
    // The server's or the check's error, else the IBAN's own once four characters are typed.
    void ibanHatasiniGoster() {
        // pencere is tested because yenile already comes here from the constructor, when the body
        // may not yet belong to a window.
        std::optional<QString> ibanHata =
            pencere ? pencere->alanHatasi(QStringLiteral("iban")) : std::nullopt;
        // Short input is left alone so that the user is not told off at the first letter: "TR1"
        // shows nothing, while "TR12" has four characters and is checked. The count is taken on
        // the normalised text.
        if (!ibanHata && d_.bankali() && ibanNormal(d_.iban).size() >= 4)
            ibanHata = ibanHatasi(d_.iban);
        ibanAlani_->hataAyarla(ibanHata);
    }

    void yenile() {
        bankaSatiri_->setVisible(d_.bankali());
        acilisAlani_->setIpucu(d_.tip == u"kredi_karti" ? QStringLiteral("Kart borcu eksi (−) yazılır.")
                                                        : QString());
        const std::optional<QString> yerel = d_.bankali() ? ibanHatasi(d_.iban) : std::nullopt;
        // The praise needs some text as well as no error, so an empty IBAN is not called valid.
        const bool gecerli = d_.bankali() && !ibanNormal(d_.iban).isEmpty() && !yerel;
        ibanAlani_->setIpucu(gecerli ? QStringLiteral("IBAN geçerli.") : QString());
        ibanHatasiniGoster();
        // Builds the same body kaydet would send. For an existing account it holds what changed,
        // so the presence of either opening key tells that the opening balance or date was edited.
        const Json govde = kbHesapGovdesi(d_, hesap_);
        const bool acilisDegisti =
            hesap_ && (govde.contains("acilis_bakiyesi") || govde.contains("acilis_tarihi"));
        // The warning concerns past balances, so it appears only when the account has movements.
        acilisNotu_->setVisible(acilisDegisti && hesap_->hareketSayisi > 0);
        if (hesap_)
            acilisNotu_->ayarla(
                QStringLiteral("Bu hesabın %1 hareketi var. Açılış bakiyesini ya da tarihini değiştirmek "
                               "geçmiş tarihli bakiyeleri de değiştirir; değişiklik kayıt altına alınır.")
                    .arg(hesap_->hareketSayisi),
                FinNotTuru::uyari);
    }

    Kapsayici &oturum_;
    std::optional<FinHesap> hesap_;
    KbHesapDegerleri d_;
    KbHesapDegerleri ilk_;
    YazmaKimligi kimlik_;
    DpxGirdi *iban_;
    DpxAlan *tipAlani_, *adAlani_, *bankaAlani_, *ibanAlani_, *acilisAlani_, *tarihAlani_;
    QWidget *bankaSatiri_;
    FinNot *acilisNotu_;
};

// ---- What the movement and transfer windows share: the writer and its open outcome ----

class YaziciGovdesi : public FinYazmaGovdesi<KbYazmaSonucu> {
public:
    // hareketId is the movement being edited; it is 0 for a new movement and for a transfer. The
    // two texts are what the shared base shows while an earlier write is open.
    YaziciGovdesi(Kapsayici &oturum, KbYazici::Tur tur, qint64 hareketId)
        : FinYazmaGovdesi(
              new KbYazici(oturum, tur, hareketId),
              {.onceki = QStringLiteral("Daha önce gönderilen bir işlemin sonucu bilinmiyor."),
               .bekliyor = QStringLiteral("Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın "
                                          "(kaydedilmiş ya da aynı işlemle yeniden gönder).")},
              14, nullptr),
          oturum_(oturum) {
        bantKoy();
    }

    virtual bool kirli() const = 0;
    // The same check as in the account window, with denetle and govde supplied by the subclass.
    // The sending and the handling of an open outcome are left to the base's gonder.
    QCoro::Task<> kaydet() {
        const KbAlanHatalari yerel = denetle();
        if (!yerel.isEmpty()) {
            hatalariAyarla(finAlanHatalari(yerel));
            yenile();
            co_return;
        }
        Json g = govde();
        // While a write is open a changed body waits and the open one stays what is sent again.
        if (!yazici_->belirsiz())
            *ozet = ozetle(g);
        co_await gonder(std::move(g));
    }

    // What the saved write was, for the line under the window's toast.
    std::shared_ptr<QString> ozet = std::make_shared<QString>();

protected:
    virtual KbAlanHatalari denetle() const = 0;
    virtual Json govde() const = 0;
    // The fields from a body the window sends (an open one sent again).
    virtual void govdedenDoldur(const Json &g) = 0;
    // Empty unless a subclass overrides it. The transfer does; the movement window does not, so
    // its ozet gets no summary of the write.
    virtual QString ozetle(const Json &) const { return {}; }

    // The notice names the earlier run's write found stored.
    void oncekiBulundu(const Json &g) override {
        // Without a summary the fixed sentence stands alone, with no trailing space.
        const QString o = ozetle(g);
        *ozet = YazmaAkisiTemeli::kOkunandaKaydedildi + (o.isEmpty() ? QString() : u' ' + o);
    }

    // The resend sends the open body: the fields show it, and the toast names it.
    void yenidenGonderilecek(const Json &g) override {
        // This has to come first: the gosterilen calls below read the values it has just written
        // into the subclass's d_. yenile comes last, so hints and balances are worked out from the
        // restored values.
        govdedenDoldur(g);
        tutarGirdisi_->setMetin(gosterilenTutar());
        tarihKutusu_->tarihAyarla(gosterilenTarih());
        aciklamaGirdisi_->setMetin(gosterilenAciklama());
        this->hatalariAyarla({});
        *ozet = ozetle(g);
        yenile();
    }

    // The amount: its error goes as it is edited. It is the window's first focus, so typing right
    // away fills it (a focus set here, before the window shows, is lost when the window takes it).
    DpxAlan *tutarAlaniKur(QString &tutar) {
        // The callback holds a reference to tutar, so the caller's string must live as long as the
        // field. The subclasses pass a member of their own d_.
        auto *alan = new FinTutarAlani(tutar, false, [this, &tutar](const QString &m) {
            tutar = m;
            hataKaldir(QStringLiteral("tutar"));
            yenile();
        });
        alan->setObjectName(QStringLiteral("tutar"));
        alan->alan()->setProperty("dpxIlkOdak", true);
        tutarGirdisi_ = alan;
        auto *kutu = new DpxAlan(QStringLiteral("Tutar"), true, alan);
        alan->satirKoy(kutu);
        return kutu;
    }
    DpxAlan *tarihAlaniKur(QDate &tarih) {
        // finGunKutusu is given the caller's date itself, and the callback only removes the
        // field's error. There is no yenile here because no figure or hint in these windows
        // depends on the date.
        tarihKutusu_ = finGunKutusu(tarih, QStringLiteral("Tarih seçin"),
                                    [this] { hataKaldir(QStringLiteral("islem_tarihi")); });
        return new DpxAlan(QStringLiteral("Tarih"), false, tarihKutusu_);
    }
    DpxAlan *aciklamaAlaniKur(QString &aciklama, const QString &ipucu) {
        // As with the amount, aciklama is held by reference and must outlive the field. The text
        // affects no balance, so yenile is not called.
        auto *alan = finMetinAlani(aciklama, ipucu, 300, [this, &aciklama](const QString &m) {
            aciklama = m;
            hataKaldir(QStringLiteral("aciklama"));
        });
        alan->setObjectName(QStringLiteral("aciklama"));
        aciklamaGirdisi_ = alan;
        return new DpxAlan(QStringLiteral("Açıklama"), false, alan);
    }
    // The values the shared fields show, of the body's own values.
    virtual QString gosterilenTutar() const = 0;
    virtual QDate gosterilenTarih() const = 0;
    virtual QString gosterilenAciklama() const = 0;

    Kapsayici &oturum_;
    // Null until the subclass's constructor has called tutarAlaniKur, tarihAlaniKur and
    // aciklamaAlaniKur. yenidenGonderilecek uses all three without a test, so a new subclass has
    // to create them all.
    DpxGirdi *tutarGirdisi_ = nullptr;
    FinTarihKutusu *tarihKutusu_ = nullptr;
    DpxGirdi *aciklamaGirdisi_ = nullptr;
};

// The options of an account picker. A selection below 1 puts the "Hesap seçin" line with id 0 in
// front, and haric leaves one account out. With accounts 3, 5 and 8, secili 0 and haric 5 give 0,
// 3, 8; secili 3 and haric 0 give 3, 5, 8.
QList<DpxSecenek<qint64>> hesapSecenekleri(const QList<FinHesap> &hesaplar, qint64 secili, qint64 haric = 0) {
    QList<DpxSecenek<qint64>> l;
    if (secili < 1)
        l.append({0, QStringLiteral("Hesap seçin")});
    for (const FinHesap &h : hesaplar)
        if (h.id != haric)
            l.append({h.id, hesapEtiketi(h)});
    return l;
}

// Returns a pointer into the list given, or null when the id is not there, as with 0 for "nothing
// chosen". The pointer holds only while that list is unchanged, so callers look the account up
// afresh and do not store it.
const FinHesap *bul(const QList<FinHesap> &hesaplar, qint64 id) {
    for (const FinHesap &h : hesaplar)
        if (h.id == id)
            return &h;
    return nullptr;
}

// A write window over the accounts: it keeps the active ones and follows the list, so after an
// open write reloads it the window shows what the server holds now, not the figures it opened with.
class HesapliGovde : public YaziciGovdesi {
protected:
    // The watch starts here, under key 0 as the list has no key of its own. Its signal is
    // connected only in hesaplariIzle, because the handler calls yenile, which needs the
    // subclass's fields.
    HesapliGovde(Kapsayici &oturum, KbYazici::Tur tur, qint64 hareketId)
        : YaziciGovdesi(oturum, tur, hareketId), hesaplarIzleme_(kbHesaplarProvider(oturum).izle(0)) {}

    // The last step of a subclass's constructor, once its fields exist.
    void hesaplariIzle() {
        // This runs inside the constructor body of a final subclass, so the virtual yenile already
        // reaches that subclass's override. Called from this class's own constructor it would not.
        QObject::connect(&hesaplarIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
            // While the list has no value, as before its first load ends, the accounts the window
            // opened with stay in use.
            if (const auto &v = hesaplarIzleme_.durum().deger) {
                kbBakiyeleriGuncelle(aktifler_, v->hesaplar);
                yenile();
            }
        });
        // Whether a write is open decides if a balance after it may be shown, so a change in the
        // writer redraws the figures too.
        QObject::connect(yazici_, &KbYazici::degisti, this, [this] { yenile(); });
        yenile();
        bandiCiz();
    }

    KbHesaplarSaglayici::Izleme hesaplarIzleme_;
    QList<FinHesap> aktifler_;
};

// ---- The movement window ----

class HareketGovdesi final : public HesapliGovde {
public:
    HareketGovdesi(Kapsayici &oturum, const QList<FinHesap> &hesaplar, qint64 hesapId,
                   std::optional<KbHareket> k)
        : HesapliGovde(oturum, KbYazici::Tur::hareket, k ? k->id : 0), duzenle_(std::move(k)) {
        // Active accounts, and also the inactive one that the edited movement stands on; without
        // it the picker could not show the movement's own account. With 1 active, 2 and 3 inactive
        // and a movement on 2, the list is 1 and 2.
        for (const FinHesap &h : hesaplar)
            if (h.aktif || (duzenle_ && duzenle_->hesapId == h.id))
                aktifler_ << h;
        // Comes after the loop because the starting account is chosen from aktifler_.
        d_.hesapId = kbIlkHesap(aktifler_, hesapId, duzenle_);
        d_.tarih = finBugun();
        if (duzenle_) {
            d_.yon = duzenle_->yon;
            d_.tutar = finTutarGirdisi(duzenle_->tutar);
            // A stored date that cannot be read becomes today.
            d_.tarih = finGunOku(duzenle_->tarih).value_or(finBugun());
            d_.belgeNo = duzenle_->belgeNo;
            d_.aciklama = duzenle_->aciklama;
        }
        // An open movement of an earlier window comes back with its own values.
        if (const std::optional<Json> g = yazici_->acikGovde(); g && yazici_->oncekiOturumdan())
            govdedenDoldur(*g);

        yokNotu_ = new FinNot(
            QStringLiteral("Aktif hesap yok. Önce \"Yeni Hesap\" ile bir kasa ya da banka hesabı açın."),
            FinNotTuru::uyari, {}, {}, this);
        kok_->addWidget(yokNotu_);
        // Starts without options: yenile fills them from aktifler_ when hesaplariIzle first runs
        // it. The fields are created after d_ has its final starting values, an open movement's
        // included, since they take their first contents from it.
        hesap_ = new DpxSecici<qint64>(d_.hesapId, {}, [this](const qint64 &id) {
            d_.hesapId = id;
            hataKaldir(QStringLiteral("hesap_id"));
            yenile();
        });
        hesap_->setObjectName(QStringLiteral("hesap"));
        hesapAlani_ = new DpxAlan(QStringLiteral("Hesap"), true, hesap_);
        kok_->addWidget(hesapAlani_);

        yon_ = finMiniSecim(d_.yon,
                            {{QStringLiteral("giris"), QStringLiteral("Giriş")},
                             {QStringLiteral("cikis"), QStringLiteral("Çıkış")}},
                            [this] { yenile(); });
        yon_->setObjectName(QStringLiteral("yon"));
        tutarAlani_ = tutarAlaniKur(d_.tutar);
        kok_->addWidget(finIkili(new DpxAlan(QStringLiteral("Yön"), false, yon_), tutarAlani_, this));

        auto *belge =
            finMetinAlani(d_.belgeNo, QStringLiteral("Dekont, makbuz no …"), 60, [this](const QString &m) {
                d_.belgeNo = m;
                hataKaldir(QStringLiteral("belge_no"));
            });
        belge->setObjectName(QStringLiteral("belgeNo"));
        belge_ = belge;
        tarihAlani_ = tarihAlaniKur(d_.tarih);
        belgeAlani_ = new DpxAlan(QStringLiteral("Belge No"), false, belge);
        kok_->addWidget(finIkili(tarihAlani_, belgeAlani_, this));
        aciklamaAlani_ = aciklamaAlaniKur(d_.aciklama, QString());
        kok_->addWidget(aciklamaAlani_);
        bakiyeNotu_ = new FinNot(QString(), FinNotTuru::bilgi, {}, {}, this);
        bakiyeNotu_->setObjectName(QStringLiteral("bakiyeNotu"));
        kok_->addWidget(bakiyeNotu_);
        hataNotuKoy();
        // Must stay behind the creation of the fields and notes, because it runs yenile, which
        // uses them without testing for null.
        hesaplariIzle();
        // Taken after an open movement has been restored, so its values are the starting state and
        // do not count as a change by the user.
        ilk_ = d_;
    }

    bool kirli() const override { return !(d_ == ilk_); }

    // The account the saved movement stands on, for the notice's balance.
    std::shared_ptr<qint64> hesap = std::make_shared<qint64>(0);

private:
    // The names must match those given to hataKaldir in the callbacks; otherwise an error would
    // stay under a field after it was edited.
    void alanlariKaydet() override {
        pencere->alanKaydet(QStringLiteral("hesap_id"), hesapAlani_);
        pencere->alanKaydet(QStringLiteral("tutar"), tutarAlani_);
        pencere->alanKaydet(QStringLiteral("islem_tarihi"), tarihAlani_);
        pencere->alanKaydet(QStringLiteral("belge_no"), belgeAlani_);
        pencere->alanKaydet(QStringLiteral("aciklama"), aciklamaAlani_);
    }
    KbAlanHatalari denetle() const override { return kbHareketHatalari(d_); }
    Json govde() const override { return kbHareketGovdesi(d_); }
    // The way back from a request body to the form values. A missing account keeps the present
    // one, a missing direction becomes "giris", a missing amount is read as 0 and a missing date
    // leaves an invalid QDate.
    void govdedenDoldur(const Json &g) override {
        d_.hesapId = g.value("hesap_id", d_.hesapId);
        d_.yon = QString::fromStdString(g.value("yon", std::string("giris")));
        d_.tutar = finTutarGirdisi(g.value("tutar", 0.0));
        d_.tarih =
            QDate::fromString(QString::fromStdString(g.value("islem_tarihi", std::string())), Qt::ISODate);
        d_.belgeNo = QString::fromStdString(g.value("belge_no", std::string()));
        d_.aciklama = QString::fromStdString(g.value("aciklama", std::string()));
    }
    // The base restores the amount, date and description fields; the document number exists only
    // in this window and is set here. Account and direction need nothing extra, as the base's call
    // to yenile sets them.
    void yenidenGonderilecek(const Json &g) override {
        YaziciGovdesi::yenidenGonderilecek(g);
        if (belge_)
            belge_->setMetin(d_.belgeNo);
    }
    QString gosterilenTutar() const override { return d_.tutar; }
    QDate gosterilenTarih() const override { return d_.tarih; }
    QString gosterilenAciklama() const override { return d_.aciklama; }
    // Brings the whole window in line with d_, the accounts and the writer's state. It also stores
    // the chosen account in the shared hesap, which the notice reads after the save.
    void yenile() override {
        *hesap = d_.hesapId;
        yokNotu_->setVisible(aktifler_.isEmpty());
        hesapAlani_->setVisible(!aktifler_.isEmpty());
        // The options come before the value because they depend on it: once an account is chosen,
        // the "Hesap seçin" line is no longer offered.
        hesap_->setOgeler(hesapSecenekleri(aktifler_, d_.hesapId));
        hesap_->setDeger(d_.hesapId);
        yon_->setDeger(d_.yon);
        const FinHesap *secili = bul(aktifler_, d_.hesapId);
        hesapAlani_->setIpucu(secili ? QStringLiteral("Güncel bakiye: ") + crPara(secili->bakiye)
                                     : QString());
        // An empty or unreadable amount counts as 0, and the note then shows a dash instead of a
        // balance.
        const double tutar = finTutarCoz(d_.tutar).value_or(0);
        // Its room is kept while an account is chosen, so the window does not grow under the
        // pointer when the amount is typed.
        bakiyeNotu_->setVisible(secili);
        if (secili && !(tutar > 0))
            bakiyeNotu_->ayarla(QStringLiteral("İşlem sonrası bakiye: —"), FinNotTuru::bilgi);
        if (secili && yazici_->belirsiz()) {
            // The balance read since may already hold the open movement: no figure "after" it,
            // which would read like a second posting.
            bakiyeNotu_->ayarla(finBelirsizBakiyeMetni(secili->bakiye), FinNotTuru::bilgi);
        } else if (secili && tutar > 0) {
            const double sonra = kbHareketSonrasi(d_, *secili, duzenle_);
            // The small margin keeps rounding noise in the double from counting as a debt: -0.001
            // gives no warning, -0.01 does. Only accounts for which nakit() holds are warned
            // about; for others the negative figure is shown as plain information.
            const bool eksi = sonra < -0.004 && secili->nakit();
            bakiyeNotu_->ayarla(QStringLiteral("İşlem sonrası bakiye: ") + crPara(sonra),
                                eksi ? FinNotTuru::uyari : FinNotTuru::bilgi,
                                eksi ? QStringList{secili->ad + QStringLiteral(" eksiye düşecek.")}
                                     : QStringList{});
        }
    }

    std::optional<KbHareket> duzenle_;
    KbHareketDegerleri d_;
    KbHareketDegerleri ilk_;
    FinNot *yokNotu_;
    DpxSecici<qint64> *hesap_;
    DpxGirdi *belge_ = nullptr;
    DpxMiniSecim<QString> *yon_;
    DpxAlan *hesapAlani_, *tutarAlani_, *tarihAlani_, *belgeAlani_, *aciklamaAlani_;
    FinNot *bakiyeNotu_;
};

// ---- The transfer window ----

// One leg of a transfer: its caption, the account and its balance before and after.
class VirmanBacagi final : public QWidget {
public:
    VirmanBacagi(const QString &baslik, QRgb renk, QWidget *ust) : QWidget(ust) {
        // The name is what the style sheet's # selector matches, which keeps the border off the
        // labels inside. A plain QWidget subclass paints a style sheet background only with
        // WA_StyledBackground set.
        setObjectName(QStringLiteral("virmanBacagi"));
        setAttribute(Qt::WA_StyledBackground);
        // Tinted with its colour: the fill at 5 %, the border at 25 %.
        QColor zemin = QColor::fromRgba(renk), kenar = zemin;
        zemin.setAlphaF(0.05);
        kenar.setAlphaF(0.25);
        setStyleSheet(
            QStringLiteral("#virmanBacagi { background: %1; border: 1px solid %2; border-radius: 10px; }")
                .arg(Tema::stilRengi(zemin.rgba()), Tema::stilRengi(kenar.rgba())));
        // The width the texts would like is ignored, so a long account name cannot push the window
        // wider or take room from the other leg.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *d = dpxDikeyDuzen(this, 4, {12, 10, 12, 10});
        QLabel *b = dpxPikselEtiketi(baslik, 11, QFont::Bold, renk, this);
        QFont f = b->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        b->setFont(f);
        ad_ = dpxPikselEtiketi(QString(), 13, QFont::DemiBold, Tema::Palet::gri900, this);
        bakiye_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, Tema::Palet::gri500, this);
        // Fixed as rich text because the figure after the transfer is bold and coloured; the
        // amounts are therefore escaped before they go in.
        bakiye_->setTextFormat(Qt::RichText);
        for (QLabel *l : {b, ad_, bakiye_}) {
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            d->addWidget(l);
        }
        // The balance line keeps the height of its full size while it shrinks to fit, so the
        // window never moves under the pointer when an account is picked.
        bakiye_->setText(QStringLiteral("0,00 ₺&nbsp;&nbsp;→&nbsp;&nbsp;<b>0,00 ₺</b>"));
        bakiye_->setFixedHeight(bakiye_->sizeHint().height());
        // The name line is given a fixed height too, measured on this placeholder text.
        ad_->setText(QStringLiteral("Hesap seçilmedi"));
        ad_->setFixedHeight(ad_->sizeHint().height());
    }
    // yalnizBakiye: the balance read, with no figure after (an open transfer may already be in it).
    void ayarla(const FinHesap *h, double degisim, bool yalnizBakiye = false) {
        // Keeps a copy of the account, not the pointer: h points into a list that can be updated
        // later, while resizeEvent draws again at any time.
        hesap_ = h ? std::optional<FinHesap>(*h) : std::nullopt;
        degisim_ = degisim;
        yalnizBakiye_ = yalnizBakiye;
        ciz();
    }
    // The leg as plain text: the name, then the balance line or a dash. The name is the one on
    // display, so in a narrow leg it may be the shortened form.
    QString metin() const { return ad_->text() + u'\n' + (hesap_ ? duzBakiye() : QStringLiteral("—")); }

protected:
    // Both the shortened name and the font size depend on the width. Drawing again does not start
    // a new round of resizing, since the labels' heights are fixed and their widths ignored.
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        ciz();
    }

private:
    // Needs hesap_ to be set; metin tests that before calling.
    QString duzBakiye() const {
        if (yalnizBakiye_)
            return crPara(hesap_->bakiye);
        return crPara(hesap_->bakiye) + QStringLiteral("  →  ") + crPara(hesap_->bakiye + degisim_);
    }
    void ciz() {
        // The 24 are the left and right margins of 12 each. A leg 220 wide leaves 196 for text;
        // the floor of 40 serves a leg that has no useful width yet, so one 50 wide gives 40 and
        // not 26.
        const int genislik = std::max(40, width() - 24);
        const QString ad = hesap_ ? hesap_->ad : QStringLiteral("Hesap seçilmedi");
        ad_->setText(ad_->fontMetrics().elidedText(ad, Qt::ElideRight, genislik));
        // The full name stays reachable here when the line above had to shorten it.
        ad_->setToolTip(hesap_ ? hesap_->ad : QString());
        if (!hesap_) {
            bakiye_->setText(QStringLiteral("—"));
            return;
        }
        if (yalnizBakiye_) {
            // Sets the full size again, because an earlier drawing with two figures may have left
            // a smaller font on the label.
            bakiye_->setFont(dpxYazi(12));
            bakiye_->setText(QStringLiteral("Güncel: <b>%1</b>").arg(crPara(hesap_->bakiye).toHtmlEscaped()));
            return;
        }
        // The line shrinks to the leg's width rather than wrapping or being cut.
        const double sonra = hesap_->bakiye + degisim_;
        QFont f = dpxYazi(12);
        // Tries 12, 11.5 and so on down to 8.5 and stops at the first size that fits. If none
        // fits, the line is drawn at 8.5. The second figure is measured in bold because it is
        // drawn in bold and is wider that way.
        for (qreal boy = 12; boy >= 8.5; boy -= 0.5) {
            dpxBoyutAyarla(f, boy);
            QFont kalin = f;
            kalin.setBold(true);
            const int w =
                QFontMetrics(f).horizontalAdvance(crPara(hesap_->bakiye) + QStringLiteral("  →  ")) +
                QFontMetrics(kalin).horizontalAdvance(crPara(sonra));
            if (w <= genislik)
                break;
        }
        bakiye_->setFont(f);
        // The figure after the transfer turns red below zero, with the same margin against
        // rounding as the movement window. A balance of 100 with a change of -150 gives -50 in
        // red; a result of exactly 0 stays dark.
        bakiye_->setText(
            QStringLiteral("%1&nbsp;&nbsp;→&nbsp;&nbsp;<b style=\"color:%2\">%3</b>")
                .arg(crPara(hesap_->bakiye).toHtmlEscaped(),
                     Tema::stilRengi(sonra < -0.004 ? Tema::Palet::kirmizi600 : Tema::Palet::gri900),
                     crPara(sonra).toHtmlEscaped()));
    }

    QLabel *ad_, *bakiye_;
    std::optional<FinHesap> hesap_;
    double degisim_ = 0;
    bool yalnizBakiye_ = false;
};

// Both balances before and after the transfer: the out leg, the amount, the in leg.
class VirmanOnizleme final : public QWidget {
public:
    explicit VirmanOnizleme(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("virmanOnizleme"));
        auto *dikey = dpxDikeyDuzen(this, 6);
        auto *d = new QHBoxLayout;
        d->setSpacing(10);
        kaynak_ = new VirmanBacagi(QStringLiteral("ÇIKIŞ"), Tema::Palet::kirmizi600, this);
        hedef_ = new VirmanBacagi(QStringLiteral("GİRİŞ"), Tema::Palet::yesil600, this);
        auto *orta = new QVBoxLayout;
        orta->setSpacing(2);
        QLabel *ok = dpxPikselEtiketi(QStringLiteral("→"), 20, QFont::Bold, Tema::Palet::mavi600, this);
        ok->setAlignment(Qt::AlignHCenter);
        tutar_ = dpxPikselEtiketi(QStringLiteral("—"), 13, QFont::Bold, Tema::Palet::mavi600, this);
        tutar_->setObjectName(QStringLiteral("virmanTutari"));
        tutar_->setAlignment(Qt::AlignHCenter);
        orta->addStretch(1);
        orta->addWidget(ok);
        orta->addWidget(tutar_);
        orta->addStretch(1);
        // Both legs get the same stretch and the middle column none, so the legs are equally wide
        // and the amount takes only what it needs.
        d->addWidget(kaynak_, 1);
        d->addLayout(orta);
        d->addWidget(hedef_, 1);
        dikey->addLayout(d);
        aciklama_ = dpxPikselEtiketi(
            QStringLiteral("İki kayıt tek işlemde yazılır: biri başarısız olursa hiçbiri kaydedilmez."), 12,
            QFont::Normal, Tema::Palet::gri500, this);
        aciklama_->setObjectName(QStringLiteral("virmanAciklamasi"));
        aciklama_->setWordWrap(true);
        dikey->addWidget(aciklama_);
    }
    // belirsiz: a transfer is open; the balances read since may already hold it.
    void ayarla(const FinHesap *kaynak, const FinHesap *hedef, double tutar, bool belirsiz = false) {
        // The source gets the amount with a minus sign. With 1000 and 400 and a transfer of 250,
        // the legs show 750 and 650 as the later balances. While a transfer is open the legs leave
        // the change out and show only the balance read.
        kaynak_->ayarla(kaynak, -tutar, belirsiz);
        hedef_->ayarla(hedef, tutar, belirsiz);
        tutar_->setText(tutar > 0 ? crPara(tutar) : QStringLiteral("—"));
        aciklama_->setText(belirsiz
                               ? QStringLiteral("Sonucu belirsiz virman bu bakiyelere yansımış olabilir; "
                                                "bakiyeler sunucudan okunduğu gibidir.")
                               : QStringLiteral("İki kayıt tek işlemde yazılır: biri başarısız olursa "
                                                "hiçbiri kaydedilmez."));
    }
    // Five lines of plain text: source name and balance, the amount, target name and balance.
    QString metin() const { return kaynak_->metin() + u'\n' + tutar_->text() + u'\n' + hedef_->metin(); }

private:
    VirmanBacagi *kaynak_, *hedef_;
    QLabel *tutar_;
    QLabel *aciklama_;
};

class VirmanGovdesi final : public HesapliGovde {
public:
    VirmanGovdesi(Kapsayici &oturum, const QList<FinHesap> &hesaplar, qint64 kaynakId)
        : HesapliGovde(oturum, KbYazici::Tur::virman, 0) {
        // Only active accounts can take part; unlike the movement window there is no stored record
        // whose inactive account would have to be kept.
        for (const FinHesap &h : hesaplar)
            if (h.aktif)
                aktifler_ << h;
        // A source that is not among the active accounts is dropped, and the window opens with
        // none chosen.
        d_.kaynak = bul(aktifler_, kaynakId) ? kaynakId : 0;
        d_.tarih = finBugun();
        // A transfer left open by an earlier window fills d_ before the pickers and fields are
        // made from it, so they start with its values.
        if (const std::optional<Json> g = yazici_->acikGovde(); g && yazici_->oncekiOturumdan())
            govdedenDoldur(*g);
        azNotu_ = new FinNot(QStringLiteral("Virman için en az iki aktif hesap gerekir."), FinNotTuru::uyari,
                             {}, {}, this);
        kok_->addWidget(azNotu_);
        kaynak_ = new DpxSecici<qint64>(d_.kaynak, {}, [this](const qint64 &id) {
            d_.kaynak = id;
            // The target list leaves out the source. If the account just picked as source was the
            // target, the target is emptied: with target 5, picking 5 as source leaves the target
            // at 0. Picking a target needs no such step, as the source is not offered there.
            if (d_.hedef == id)
                d_.hedef = 0;
            hataKaldir(QStringLiteral("kaynak_id"));
            yenile();
        });
        kaynak_->setObjectName(QStringLiteral("kaynak"));
        hedef_ = new DpxSecici<qint64>(d_.hedef, {}, [this](const qint64 &id) {
            d_.hedef = id;
            hataKaldir(QStringLiteral("hedef_id"));
            yenile();
        });
        hedef_->setObjectName(QStringLiteral("hedef"));
        kaynakAlani_ = new DpxAlan(QStringLiteral("Kaynak (çıkış)"), true, kaynak_);
        hedefAlani_ = new DpxAlan(QStringLiteral("Hedef (giriş)"), true, hedef_);
        kok_->addWidget(finIkili(kaynakAlani_, hedefAlani_, this));
        tutarAlani_ = tutarAlaniKur(d_.tutar);
        tarihAlani_ = tarihAlaniKur(d_.tarih);
        kok_->addWidget(finIkili(tutarAlani_, tarihAlani_, this));
        aciklamaAlani_ = aciklamaAlaniKur(d_.aciklama, QStringLiteral("Örn: Bankaya para yatırıldı"));
        kok_->addWidget(aciklamaAlani_);
        onizleme_ = new VirmanOnizleme(this);
        kok_->addWidget(onizleme_);
        // The warning's room is kept while it is hidden (sized by a line of its own kind), so
        // typing an amount that takes the source below zero does not move the window's fields
        // and buttons.
        eksiNotu_ = new FinNot(QStringLiteral("Hesap bu virmanla eksiye düşecek (0,00 ₺)."),
                               FinNotTuru::uyari, {}, {}, this);
        eksiNotu_->setObjectName(QStringLiteral("eksiNotu"));
        QSizePolicy yerTut = eksiNotu_->sizePolicy();
        yerTut.setRetainSizeWhenHidden(true);
        eksiNotu_->setSizePolicy(yerTut);
        kok_->addWidget(eksiNotu_);
        hataNotuKoy();
        hesaplariIzle();
        ilk_ = d_;
    }

    bool kirli() const override { return !(d_ == ilk_); }

private:
    // The way back from a transfer's body to the form values. A missing account becomes 0, which
    // the pickers show as not chosen, and a missing date leaves an invalid QDate.
    void govdedenDoldur(const Json &g) override {
        d_.kaynak = g.value("kaynak_id", qint64(0));
        d_.hedef = g.value("hedef_id", qint64(0));
        d_.tutar = finTutarGirdisi(g.value("tutar", 0.0));
        d_.tarih =
            QDate::fromString(QString::fromStdString(g.value("islem_tarihi", std::string())), Qt::ISODate);
        d_.aciklama = QString::fromStdString(g.value("aciklama", std::string()));
    }
    // Describes the transfer in the given body, which can be an open one that differs from what is
    // now typed. The text is the amount followed by "source → target"; if either account is not in
    // aktifler_, the amount stands alone.
    QString ozetle(const Json &g) const override {
        const FinHesap *k = bul(aktifler_, g.value("kaynak_id", qint64(0)));
        const FinHesap *h = bul(aktifler_, g.value("hedef_id", qint64(0)));
        QString metin = crPara(g.value("tutar", 0.0));
        if (k && h)
            metin += QStringLiteral(" · ") + k->ad + QStringLiteral(" → ") + h->ad;
        return metin;
    }
    QString gosterilenTutar() const override { return d_.tutar; }
    QDate gosterilenTarih() const override { return d_.tarih; }
    QString gosterilenAciklama() const override { return d_.aciklama; }
    void alanlariKaydet() override {
        pencere->alanKaydet(QStringLiteral("kaynak_id"), kaynakAlani_);
        pencere->alanKaydet(QStringLiteral("hedef_id"), hedefAlani_);
        pencere->alanKaydet(QStringLiteral("tutar"), tutarAlani_);
        pencere->alanKaydet(QStringLiteral("islem_tarihi"), tarihAlani_);
        pencere->alanKaydet(QStringLiteral("aciklama"), aciklamaAlani_);
    }
    KbAlanHatalari denetle() const override { return kbVirmanHatalari(d_); }
    Json govde() const override { return kbVirmanGovdesi(d_); }
    void yenile() override {
        azNotu_->setVisible(aktifler_.size() < 2);
        // The 0 keeps the "Hesap seçin" line in both lists even after a choice, so the user can
        // take the choice back. In the movement window that line goes away.
        kaynak_->setOgeler(hesapSecenekleri(aktifler_, 0));
        kaynak_->setDeger(d_.kaynak);
        // Leaves out the chosen source, so a transfer to the same account cannot be picked. With
        // no source, d_.kaynak is 0 and nothing is left out.
        hedef_->setOgeler(hesapSecenekleri(aktifler_, 0, d_.kaynak));
        hedef_->setDeger(d_.hedef);
        const double tutar = finTutarCoz(d_.tutar).value_or(0);
        const FinHesap *k = bul(aktifler_, d_.kaynak);
        const bool belirsiz = yazici_->belirsiz();
        onizleme_->ayarla(k, bul(aktifler_, d_.hedef), tutar, belirsiz);
        // k is tested before its balance is read. No warning while a transfer is open, since the
        // balance may already hold it and the amount would be taken off twice. From 100, an amount
        // of 100 gives no warning and 100.01 does; the account's type makes no difference here.
        const bool eksi = !belirsiz && k && tutar > 0 && k->bakiye - tutar < -0.004;
        eksiNotu_->setVisible(eksi);
        if (eksi)
            eksiNotu_->ayarla(k->ad + QStringLiteral(" bu virmanla eksiye düşecek (") +
                                  crPara(k->bakiye - tutar) + QStringLiteral(")."),
                              FinNotTuru::uyari);
    }

    KbVirmanDegerleri d_;
    KbVirmanDegerleri ilk_;
    FinNot *azNotu_, *eksiNotu_;
    DpxSecici<qint64> *kaynak_, *hedef_;
    DpxAlan *kaynakAlani_, *hedefAlani_, *tutarAlani_, *tarihAlani_, *aciklamaAlani_;
    VirmanOnizleme *onizleme_;
};

} // namespace

// Empty when the result carries no balance for this account; the notice then gets an empty second
// line text.
QString kbHareketBakiyeSatiri(const KbYazmaSonucu &sonuc, qint64 hesapId) {
    const std::optional<double> b = sonuc.bakiyesi(hesapId);
    return b ? QStringLiteral("Güncel bakiye: ") + crPara(*b) : QString();
}

QCoro::Task<bool> kbHesapPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<FinHesap> hesap) {
    // The message and the title both look at hesap, so they are built before it is moved into the
    // body below.
    const std::function<QString(const KbYazmaSonucu &)> metin = finMesajYoksa<KbYazmaSonucu>(
        hesap ? QStringLiteral("Hesap güncellendi") : QStringLiteral("Hesap açıldı"));
    const QString baslik =
        hesap ? QStringLiteral("Hesabı Düzenle · ") + hesap->ad : QStringLiteral("Yeni Hesap");
    auto *govde = new HesapGovdesi(oturum, std::move(hesap));
    const QString etiket = QStringLiteral("Kaydet");
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 580, etiket, metin);
}

QCoro::Task<bool> kbHareketPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FinHesap> hesaplar,
                                     qint64 hesapId, std::optional<KbHareket> duzenle) {
    const std::function<QString(const KbYazmaSonucu &)> metin = finMesajYoksa<KbYazmaSonucu>(
        duzenle ? QStringLiteral("Hareket güncellendi") : QStringLiteral("Hareket kaydedildi"));
    const QString baslik = duzenle ? QStringLiteral("Hareketi Düzenle") : QStringLiteral("Manuel Hareket");
    auto *govde = new HareketGovdesi(oturum, hesaplar, hesapId, duzenle);
    // The balance line of the account the saved movement stands on.
    const std::function<QString(const KbYazmaSonucu &)> bakiye = [yazilan =
                                                                      govde->hesap](const KbYazmaSonucu &s) {
        // Reads through the shared pointer at the time of the notice, so it gives the account last
        // chosen and does not need the body, which may be gone by then.
        return kbHareketBakiyeSatiri(s, *yazilan);
    };
    const QString etiket = QStringLiteral("Kaydet");
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 560, etiket, metin, bakiye);
}

QCoro::Task<bool> kbVirmanPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FinHesap> hesaplar,
                                    qint64 kaynakId) {
    const std::function<QString(const KbYazmaSonucu &)> metin =
        finMesajYoksa<KbYazmaSonucu>(QStringLiteral("Virman kaydedildi"));
    auto *govde = new VirmanGovdesi(oturum, hesaplar, kaynakId);
    // The line under the toast: the amount and accounts of the transfer stored, the one sent again
    // after an open outcome included.
    const std::function<QString(const KbYazmaSonucu &)> alt = [ozet = govde->ozet](const KbYazmaSonucu &) {
        // The text is filled in only when a write is sent, so the pointer is captured and not the
        // string, which would still be empty here.
        return *ozet;
    };
    const QString baslik = QStringLiteral("Virman (hesaplar arası aktarım)");
    const QString etiket = QStringLiteral("Virmanı onayla");
    co_return co_await finGovdeyiKaydet(baglam, govde, baslik, 640, etiket, metin, alt);
}

} // namespace tarvix
