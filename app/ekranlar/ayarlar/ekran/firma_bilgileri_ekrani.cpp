/*
 * Shows and edits a company's profile: an observed provider delivers a view, the form is filled
 * from it, and a save sends the fields and the logo back. izleyiciDegisti decides what each
 * provider change does: a waiting or error card, a newly built form, or new values in the existing
 * one. uygula sets the baseline that kirliHesapla compares with, and the dirty flag then gates
 * refreshing and saving. kaydetAkisi is a coroutine that validates, asks about a changed title or
 * tax number, sends, and then either applies the returned view or asks the provider for one. The
 * form must be built before a view is applied, because uygula writes into its inputs.
 */
#include "app/ekranlar/ayarlar/ekran/firma_bilgileri_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/ekran/firma_logo_karti.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using FirmaKaydi = FormKaydi<AyFirmaKayitSonucu, AyarHata>;

const QString kTelefonIpucu = QStringLiteral("+90 5XX XXX XX XX");

// False when there is no auth notifier or nobody is signed in, so a missing session never counts
// as an owner.
bool sahip(Kapsayici &oturum) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const MobileUser *k = auth ? auth->state().girisYapan() : nullptr;
    return k && k->isOwner;
}

// Keys listed here get a QPlainTextEdit in kartlariKur; other keys passed to its builder get a
// single-line DpxGirdi. Code that reads or writes an input therefore tests for both types.
bool cokSatirli(const QString &a) {
    return a == u"address" || a == u"invoice_notes";
}

// These keys get the formatter while typing and ayTelefonBicimle when a view is applied. Both uses
// go through this test, so a new phone field has to be added here.
bool telefon(const QString &a) {
    return a == u"phone" || a == u"authorized_phone";
}

// A key without a hint of its own gives an empty string, which leaves the input without a
// placeholder.
QString ipucu(const QString &a) {
    if (telefon(a))
        return kTelefonIpucu;
    if (a == u"kep_address")
        return QStringLiteral("ornek@hs01.kep.tr");
    if (a == u"website")
        return QStringLiteral("https://");
    if (a == u"invoice_notes")
        return QStringLiteral("Fatura dipnotu, genel açıklama vb.");
    return {};
}

// A row of cells on twelve columns, 12 points apart; below 720 points wide its cells stand one
// under the other.
class FirmaSatiri : public QWidget {
public:
    // The limit itself is still wide: 719 points stacks the cells, 720 keeps them side by side.
    static constexpr int kDarSinir = 720;

    // Each cell is a widget and the number of columns it spans. A null widget is allowed and only
    // takes up columns. The widgets become children of the row, which then owns them.
    explicit FirmaSatiri(QList<std::pair<QWidget *, int>> hucreler) : hucreler_(std::move(hucreler)) {
        setObjectName(QStringLiteral("firma-satiri"));
        izgara_ = new QGridLayout(this);
        izgara_->setContentsMargins(0, 0, 0, 0);
        izgara_->setHorizontalSpacing(12);
        izgara_->setVerticalSpacing(12);
        for (const auto &[hucre, genislik] : hucreler_)
            if (hucre)
                hucre->setParent(this);
        // The row starts wide, as its real width is not known yet; the first resize event corrects
        // it.
        yerlestir(false);
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        const bool dar = width() < kDarSinir;
        // The grid is rebuilt only when the limit is crossed, not on each pixel of a resize.
        if (dar != dar_)
            yerlestir(dar);
    }

private:
    void yerlestir(bool dar) {
        dar_ = dar;
        // Each cell leaves the grid before it is added again, so it holds one place and not its
        // old and new one.
        for (const auto &[hucre, genislik] : hucreler_)
            if (hucre)
                izgara_->removeWidget(hucre);
        // Equal stretch on all twelve columns keeps a cell's share of the width even when the
        // columns beside it are empty.
        for (int i = 0; i < 12; ++i)
            izgara_->setColumnStretch(i, 1);
        int sutun = 0;
        int satir = 0;
        // In the wide form the start column is the sum of the spans before it: spans 6, 2, 2, 2
        // start at columns 0, 6, 8 and 10. In the narrow form each cell takes its own line across
        // all twelve. A null cell adds its span but no line, so {country, 3}, {null, 9} leaves the
        // right three quarters blank.
        for (const auto &[hucre, genislik] : hucreler_) {
            if (hucre && dar)
                izgara_->addWidget(hucre, satir++, 0, 1, 12, Qt::AlignTop);
            else if (hucre)
                izgara_->addWidget(hucre, 0, sutun, 1, genislik, Qt::AlignTop);
            sutun += genislik;
        }
    }

    QList<std::pair<QWidget *, int>> hucreler_;
    QGridLayout *izgara_;
    bool dar_ = false;
};

QWidget *satir(QList<std::pair<QWidget *, int>> hucreler) {
    return new FirmaSatiri(std::move(hucreler));
}

// Stacks the given rows in a padded body under a coloured heading. The rows pass to the body
// through its layout, so the caller must not delete them.
QWidget *kart(Ikon simge, DpxRenk ton, const QString &baslik, QList<QWidget *> satirlar) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 12, {16, 12, 16, 16});
    for (QWidget *s : satirlar)
        d->addWidget(s);
    auto *k = new DpxKart(new DpxKartBasligi(simge, ton.koyu(), baslik), govde);
    return k;
}

// Builds one line of the confirmation, such as "Label: «Old» → «New»". An empty side is shown as a
// bare dash, so a value being filled in or cleared stays readable: "Label: — → «New»".
QString oncekiSonraki(const QString &etiket, const QString &eski, const QString &yeni) {
    const auto tirnak = [](const QString &v) {
        return v.isEmpty() ? QStringLiteral("—") : QStringLiteral("«") + v + QStringLiteral("»");
    };
    return etiket + QStringLiteral(": ") + tirnak(eski) + QStringLiteral(" → ") + tirnak(yeni);
}

// The default question held in onay_. The lines come by value because the coroutine goes on after
// its caller's expression has ended and needs its own copy while the dialog is open.
QCoro::Task<bool> unvanVergiSor(QWidget *baglam, QStringList satirlar) {
    DpxOnayAyari ayar{.metin =
                          QStringLiteral("Ünvan / Vergi No e-fatura ve fatura belgelerinde gönderici kimliği "
                                         "olarak kullanılır. Değişiklik kesilecek faturaları etkiler. Devam "
                                         "edilsin mi?"),
                      .maddeler = std::move(satirlar)};
    const bool tamam = co_await dpxOnay(baglam, QStringLiteral("Ünvan / Vergi No değişiyor"),
                                        QStringLiteral("Devam et"), ayar);
    co_return tamam;
}

} // namespace

FirmaBilgileriEkrani::FirmaBilgileriEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kimlik_(&ayIstekKimligi), onay_(unvanVergiSor) {
    setObjectName(QStringLiteral("FirmaBilgileriEkrani"));
    kok_ = dpxDikeyDuzen(this);
    // An owner gets in without the management right; others need it. Without either, the provider
    // is never watched and no company data is requested by this screen.
    yetkili_ = sahip(oturum) || oturumHakki(oturum, AyarlarIstemci::kYonetimYetkisi);
    if (yetkili_) {
        izleme_ = ayFirmaProvider(oturum).izle(0);
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &FirmaBilgileriEkrani::izleyiciDegisti);
    }
    // With the company at hand the form is made at once: the page frame that shows the wait is
    // not made only to go again.
    if (!yetkili_ || !izleme_.durum().deger) {
        auto *yenile =
            new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}, .eylem = [this] {
                              // The local variable yenile hides the method of the same name here,
                              // hence the explicit this.
                              this->yenile();
                          }});
        yenile->setObjectName(QStringLiteral("firma-yenile"));
        yenileDugmesi_ = yenile;
        iskelet_ = new AyarlarIskelet(
            oturum,
            {.simge = Ikon{0xf1ad},
             .baslik = QStringLiteral("Firma Bilgileri"),
             .altBaslik = QStringLiteral("Şirketinizin resmi ve operasyonel profili — fatura süreçleri, "
                                         "entegrasyonlar ve kurumsal görünürlükte kullanılır."),
             .seciliSekme = QStringLiteral("firma"),
             .sekmeler = ayarlarSekmeleri(),
             .eylemler = {yenile}},
            this);
        kok_->addWidget(iskelet_);
        // Ends before izleyiciDegisti, which reads the state of a watch that was not started for
        // this user.
        if (!yetkili_) {
            yenile->hide();
            iskelet_->govdeAyarla(ayYetkisizKart(kYetkisiz));
            return;
        }
    }
    // The signal reports only later changes, so the state already there is handled once by hand.
    izleyiciDegisti();
}

// Null until the first view has arrived, and a different object after the editing right changes,
// so callers should not keep the pointer for long.
DpxFormCercevesi *FirmaBilgileriEkrani::cerceve() const {
    return cerceve_;
}

FirmaBilgileriEkrani::~FirmaBilgileriEkrani() = default;

bool FirmaBilgileriEkrani::kaydediliyor() const {
    return cerceve_ && cerceve_->mesgul();
}

// Runs on each provider change and once from the constructor. Without a value it fills the page
// frame with a card; with one it makes sure the form exists, then decides whether the new values
// may replace what is on screen.
void FirmaBilgileriEkrani::izleyiciDegisti() {
    const SaglayiciDurumu<AyFirmaGorunumu> &d = izleme_.durum();
    // An error counts only once loading has ended. If an older value is still held, the form stays
    // and notlariCiz shows this error as a strip above it.
    yenilemeHatasi_ = d.yukleniyor ? nullptr : d.hata;
    if (!d.deger) {
        if (!iskelet_)
            return;
        // Loading is tested first, so an earlier error is not shown while a new attempt runs. A
        // 403 gets the no-permission card, which has no retry; other errors get a card that can
        // call yenile.
        if (d.yukleniyor)
            iskelet_->govdeAyarla(ayDurumKarti(nullptr, {}));
        else if (AyarHata::den(d.hata).kod() == 403)
            iskelet_->govdeAyarla(ayYetkisizKart(kYetkisiz));
        else
            iskelet_->govdeAyarla(ayDurumKarti(d.hata, [this] { yenile(); }));
        eylemleriCiz();
        return;
    }
    // Inputs are made either editable or read-only, so a changed right needs a new form and not
    // just new values. The view then fills it, replacing the text of the old form.
    if (!cerceve_ || d.deger->duzenleyebilir != duzenleyebilir_) {
        duzenleyebilir_ = d.deger->duzenleyebilir;
        formuKur();
        uygula(*d.deger);
    } else if (!d.yukleniyor && sonrakiniUygula_) {
        kaydinGorunumunuUygula(*d.deger);
    } else if (!d.yukleniyor && !kirli_ && !kaydediliyor()) {
        uygula(*d.deger);
    }
    notlariCiz();
    eylemleriCiz();
}

// Replaces the waiting frame or an older form with a new one. The inputs stay empty here; uygula
// must follow to fill them and to create the country input.
void FirmaBilgileriEkrani::formuKur() {
    // deleteLater leaves the old widgets alive until control is back in the event loop, as this
    // can run inside a signal handler.
    if (cerceve_)
        cerceve_->deleteLater();
    if (iskelet_) {
        iskelet_->deleteLater();
        iskelet_ = nullptr;
    }
    // The maps point into the old form, so they are emptied before kartlariKur fills them again.
    girdiler_.clear();
    alanlar_.clear();
    sonGorulen_.clear();
    auto *yenile = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}, .eylem = [this] {
                                     this->yenile();
                                 }});
    yenile->setObjectName(QStringLiteral("firma-yenile"));
    yenileDugmesi_ = yenile;
    cerceve_ = new DpxFormCercevesi({.ad = QStringLiteral("firma"), .escVazgecer = false}, this);
    cerceve_->basligiAyarla(
        {.simge = Ikon{0xf1ad},
         .baslik = QStringLiteral("Firma Bilgileri"),
         .altBaslik = QStringLiteral("Şirketinizin resmi ve operasyonel profili — fatura süreçleri, "
                                     "entegrasyonlar ve kurumsal görünürlükte kullanılır."),
         .eylemler = {yenile},
         .sekmeler = ayarlarSekmeleri(),
         .seciliAnahtar = QStringLiteral("firma"),
         .sekmeSecildi = modulSekmesineGit(oturum_)});
    // cerceve_ has to be set by now, because kartlariKur registers each field with it.
    cerceve_->sayfaEkle(kartlariKur(), DpxSekme{.etiket = QStringLiteral("Firma Bilgileri"),
                                                .anahtar = QStringLiteral("firma")});
    cerceve_->saltOkunurAyarla(!duzenleyebilir_);
    connect(cerceve_, &DpxFormCercevesi::kaydetIstendi, this, &FirmaBilgileriEkrani::kaydet);
    connect(cerceve_, &DpxFormCercevesi::vazgecildi, this, &FirmaBilgileriEkrani::vazgec);
    // The save's busy state (the one save sets it on the frame's state): the logo and the actions
    // wait meanwhile.
    connect(&cerceve_->durum(), &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        if (logo_)
            logo_->etkinAyarla(!mesgul);
        eylemleriCiz();
    });
    // The guard is made anew with each form because it is tied to this frame.
    bekci_ = formBekcisiKur(oturum_, cerceve_);
    bekci_->soruAyarla([this]() -> QCoro::Task<bool> {
        DpxOnayAyari ayar{
            .metin = QStringLiteral("Firma bilgilerinde kaydetmediğiniz değişiklikler var."),
            .maddeler = {QStringLiteral("Sayfadan ayrılırsanız bu değişiklikler kaybolur."),
                         QStringLiteral("Kaydetmek için \"Vazgeç\"i seçip alttaki \"Değişiklikleri "
                                        "Kaydet\" düğmesini kullanın (Ctrl+S).")},
            .tehlike = true};
        QWidget *baglam = this;
        const QString baslik = QStringLiteral("Kaydedilmemiş değişiklikler var");
        const QString onay = QStringLiteral("Ayrıl");
        const bool tamam = co_await dpxOnay(baglam, baslik, onay, ayar);
        co_return tamam;
    });
    kok_->addWidget(cerceve_);
    // The screen is shown already when the first view arrives.
    cerceve_->show();
}

// Creates the inputs and lays them out in cards. The local helper files each one under its key in
// girdiler_ and alanlar_, and through those keys the other methods read, write and mark the
// fields.
QWidget *FirmaBilgileriEkrani::kartlariKur() {
    const auto alan = [this](const QString &anahtar) -> QWidget * {
        // The key must exist in the field table, as the result is dereferenced without a test.
        const AyFirmaAlani tanim = *ayFirmaAlani(anahtar);
        QWidget *girdi = nullptr;
        if (cokSatirli(anahtar)) {
            auto *m = new QPlainTextEdit;
            m->setObjectName(QStringLiteral("firma-") + anahtar);
            m->setReadOnly(!duzenleyebilir_);
            m->setPlaceholderText(duzenleyebilir_ ? ipucu(anahtar) : QString());
            // The box grows between two and five lines of text plus 16 points: with a line spacing
            // of 16 that is 48 to 96.
            const int satirYuksekligi = m->fontMetrics().lineSpacing();
            m->setMinimumHeight(satirYuksekligi * 2 + 16);
            m->setMaximumHeight(satirYuksekligi * 5 + 16);
            connect(m, &QPlainTextEdit::textChanged, this, [this, anahtar] { girdiDegisti(anahtar); });
            girdi = m;
        } else {
            auto *g = new DpxGirdi(
                {.ipucu = duzenleyebilir_ ? ipucu(anahtar) : QString(), .saltOkunur = !duzenleyebilir_});
            g->setObjectName(QStringLiteral("firma-") + anahtar);
            g->alan()->setMaxLength(tanim.enFazla);
            if (telefon(anahtar))
                new AyTelefonBicimleyici(g->alan());
            // Every change of the text counts, the formatter's too; one the form makes while it
            // applies a view is ignored.
            connect(g->alan(), &QLineEdit::textChanged, this, [this, anahtar] { girdiDegisti(anahtar); });
            girdi = g;
        }
        auto *a = new DpxAlan(tanim.etiket, anahtar == u"name" && duzenleyebilir_, girdi);
        girdiler_.insert(anahtar, girdi);
        alanlar_.insert(anahtar, a);
        cerceve_->alanKaydet(anahtar, a);
        return a;
    };

    // The company's identity, to copy.
    auto *kimlikGirdisi = new DpxGirdi(
        {.saltOkunur = true,
         .esAralikli = true,
         .sonEk = new DpxDugme({.etiket = QStringLiteral("Kopyala"),
                                .simge = Ikon{0xf0c5},
                                .eylem =
                                    [this] {
                                        // The id is read from the view at click time and not from
                                        // the input, which shows a dash when there is none; then
                                        // nothing is copied and no notice appears.
                                        const QString k = gorunum_ ? gorunum_->profil.kimlik() : QString();
                                        if (k.isEmpty())
                                            return;
                                        if (QClipboard *p = QGuiApplication::clipboard())
                                            p->setText(k);
                                        dpxBildirim(this, QStringLiteral("Company ID kopyalandı"),
                                                    {.alt = k});
                                    },
                                .ipucu = QStringLiteral("Company ID kopyala")})});
    kimlikGirdisi->setObjectName(QStringLiteral("firma-kimlik"));
    // Filed under a key of its own so that uygula can find it. It is not added to alanlar_ or
    // registered with the frame, since it is never edited.
    girdiler_.insert(QStringLiteral("_kimlik"), kimlikGirdisi);
    auto *kimlikAlani =
        new DpxAlan(QStringLiteral("Company ID"), false, kimlikGirdisi,
                    QStringLiteral("Bu kimlik değiştirilemez ve şirketinizi temsil eder. Sadece güvenli "
                                   "kişilerle paylaşınız."));

    // An empty holder: the country input depends on the list of countries in the view, so uygula
    // builds it and puts it here.
    ulkeYeri_ = new QWidget;
    dpxDikeyDuzen(ulkeYeri_);

    logo_ = new FirmaLogoKarti(&oturum_.al<HttpClient>());
    connect(logo_, &FirmaLogoKarti::degisti, this, &FirmaBilgileriEkrani::logoDegisti);

    auto *sayfa = new QWidget;
    auto *d = dpxDikeyDuzen(sayfa, 14);
    d->addWidget(kart(Ikon{0xf03e}, DpxRenk::mor, QStringLiteral("Firma Logosu"), {logo_}));
    d->addWidget(kart(Ikon{0xf1ad}, DpxRenk::mavi, QStringLiteral("Kurumsal Kimlik"),
                      {satir({{alan(QStringLiteral("name")), 6}, {kimlikAlani, 6}})}));
    d->addWidget(kart(Ikon{0xf570}, DpxRenk::amber, QStringLiteral("Vergi ve Resmi Bilgiler"),
                      {satir({{alan(QStringLiteral("tax_number")), 3},
                              {alan(QStringLiteral("tax_office")), 3},
                              {alan(QStringLiteral("mersis_no")), 3},
                              {alan(QStringLiteral("trade_registry_no")), 3}})}));
    d->addWidget(kart(Ikon{0xf0e0}, DpxRenk::camgobegi, QStringLiteral("İletişim ve Entegrasyon"),
                      {satir({{alan(QStringLiteral("kep_address")), 4},
                              {alan(QStringLiteral("email")), 4},
                              {alan(QStringLiteral("phone")), 4}}),
                       satir({{alan(QStringLiteral("website")), 4},
                              {alan(QStringLiteral("accounting_email")), 4},
                              {alan(QStringLiteral("support_email")), 4}})}));
    auto *ulkeAlani = new DpxAlan(QStringLiteral("Ülke"), false, ulkeYeri_);
    alanlar_.insert(QStringLiteral("country"), ulkeAlani);
    cerceve_->alanKaydet(QStringLiteral("country"), ulkeAlani);
    d->addWidget(kart(Ikon{0xf3c5}, DpxRenk::yesil, QStringLiteral("Adres ve Lokasyon"),
                      {satir({{alan(QStringLiteral("address")), 6},
                              {alan(QStringLiteral("city")), 2},
                              {alan(QStringLiteral("district")), 2},
                              {alan(QStringLiteral("postal_code")), 2}}),
                       satir({{ulkeAlani, 3}, {nullptr, 9}})}));
    d->addWidget(kart(Ikon{0xf2bd}, DpxRenk::gri, QStringLiteral("Yetkili Bilgileri ve Notlar"),
                      {satir({{alan(QStringLiteral("authorized_name")), 4},
                              {alan(QStringLiteral("authorized_title")), 3},
                              {alan(QStringLiteral("authorized_email")), 3},
                              {alan(QStringLiteral("authorized_phone")), 2}}),
                       alan(QStringLiteral("invoice_notes"))}));
    d->addStretch(1);
    return sayfa;
}

QWidget *FirmaBilgileriEkrani::girdi(const QString &anahtar) const {
    return girdiler_.value(anahtar);
}

// The country comes from ulke_ because its input may be a selector, or a locked line that shows
// the label instead of the code. An unknown key gives an empty string.
QString FirmaBilgileriEkrani::deger(const QString &anahtar) const {
    if (anahtar == u"country")
        return ulke_;
    QWidget *w = girdiler_.value(anahtar);
    if (auto *g = qobject_cast<DpxGirdi *>(w))
        return g->metin();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

// Writes a value as if the user had typed it, so it passes through girdiDegisti and can make the
// form dirty. uygula does not use it, as a view must not do that.
void FirmaBilgileriEkrani::degerYaz(const QString &anahtar, const QString &metin) {
    QWidget *w = girdiler_.value(anahtar);
    if (auto *g = qobject_cast<DpxGirdi *>(w)) {
        g->alan()->setText(metin);
        // QLineEdit::setText emits textChanged but not textEdited, so listeners that react to
        // typing are told by hand.
        Q_EMIT g->alan()->textEdited(metin);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(metin);
    }
}

QHash<QString, QString> FirmaBilgileriEkrani::degerler() const {
    QHash<QString, QString> d;
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        d.insert(a.anahtar, deger(a.anahtar));
    return d;
}

// Makes a view the new baseline: it fills the inputs, drops errors, the dirty flag and the request
// id, and rebuilds the country input. Typed text is overwritten, so callers first check that this
// is allowed or save the text themselves.
void FirmaBilgileriEkrani::uygula(const AyFirmaGorunumu &g) {
    // While this is set, girdiDegisti records the texts but does not treat them as edits.
    uygulaniyor_ = true;
    gorunum_ = g;
    for (const AyFirmaAlani &a : ayFirmaAlanlari()) {
        if (a.anahtar == u"country")
            continue;
        QString v = g.profil.deger(a.anahtar);
        if (telefon(a.anahtar))
            v = ayTelefonBicimle(v);
        QWidget *w = girdiler_.value(a.anahtar);
        if (auto *gi = qobject_cast<DpxGirdi *>(w))
            gi->setMetin(v);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setPlainText(v);
    }
    if (auto *k = qobject_cast<DpxGirdi *>(girdiler_.value(QStringLiteral("_kimlik")))) {
        const QString kimlik = g.profil.kimlik();
        k->setMetin(kimlik.isEmpty() ? QStringLiteral("—") : kimlik);
    }
    const QString u = g.profil.deger(QStringLiteral("country")).toUpper();
    // Codes are compared in upper case, so "de" becomes "DE"; an empty one falls back to "TR".
    ulke_ = u.isEmpty() ? QStringLiteral("TR") : u;
    logo_->gorunumAyarla(g, duzenleyebilir_);
    hatayiTemizle();
    // The baseline is read back from the inputs and not from the view. A phone number reformatted
    // on the way in would otherwise differ from its stored form and make an untouched form dirty.
    ilk_ = degerler();
    sonGorulen_ = ilk_;
    kirli_ = false;
    sonrakiniUygula_ = false;
    kimlik_.birak();
    uygulaniyor_ = false;

    // The country: a choice in an editable view, else the locked line.
    QLayoutItem *eski = nullptr;
    // takeAt hands over the layout item, which does not own its widget, so both are deleted. Until
    // the insert below, girdiler_ still holds the old country pointer.
    while ((eski = ulkeYeri_->layout()->takeAt(0))) {
        delete eski->widget();
        delete eski;
    }
    QList<DpxSecenek<QString>> secenekler;
    bool var = false;
    QString etiket = ulke_;
    for (const AyUlke &ulke : g.ulkeler) {
        secenekler.append({ulke.kod, ulke.etiket()});
        if (ulke.kod == ulke_) {
            var = true;
            etiket = ulke.etiket();
        }
    }
    // A code missing from the list is put first with itself as label, so the selector can still
    // show the stored value and does not change it unasked.
    if (!var)
        secenekler.prepend({ulke_, ulke_});
    if (duzenleyebilir_) {
        auto *s = new DpxSecici<QString>(ulke_, secenekler, [this](const QString &kod) { ulkeSec(kod); });
        s->setObjectName(QStringLiteral("firma-country"));
        girdiler_.insert(QStringLiteral("country"), s);
        ulkeYeri_->layout()->addWidget(s);
    } else {
        auto *s = new DpxGirdi({.metin = etiket,
                                .saltOkunur = true,
                                .sonEk = new IkonEtiketi(Ikon{0xf023}, 12, Tema::Palet::gri400)});
        s->setObjectName(QStringLiteral("firma-country"));
        girdiler_.insert(QStringLiteral("country"), s);
        ulkeYeri_->layout()->addWidget(s);
    }
    if (cerceve_)
        cerceve_->kirliAyarla(false);
    eylemleriCiz();
}

// Applies the view that follows a save without losing later typing. If city was sent as "Ankara"
// and now reads "İzmir", uygula writes the view's city and the loop puts "İzmir" back, which makes
// the form dirty again. A field that still equals what was sent takes the view's value.
void FirmaBilgileriEkrani::kaydinGorunumunuUygula(const AyFirmaGorunumu &g) {
    // What the user changed while the save ran stays as typed (and the form dirty).
    const QHash<QString, QString> simdiki = degerler();
    uygula(g);
    for (const AyFirmaAlani &a : ayFirmaAlanlari()) {
        const QString &v = simdiki.value(a.anahtar);
        // A key absent from gonderilen_ defaults to the present value and so counts as unchanged.
        if (v == gonderilen_.value(a.anahtar, v))
            continue;
        if (a.anahtar == u"country")
            ulkeSec(v);
        else
            degerYaz(a.anahtar, v);
    }
    gonderilen_.clear();
}

void FirmaBilgileriEkrani::girdiDegisti(const QString &anahtar) {
    const QString t = deger(anahtar);
    // QPlainTextEdit also emits textChanged for formatting changes, and a signal may bring a text
    // already seen. Only a real difference goes on to drop the request id and recompute the dirty
    // flag.
    if (sonGorulen_.value(anahtar) == t)
        return;
    sonGorulen_.insert(anahtar, t);
    if (uygulaniyor_)
        return;
    // The id belonged to the former data; edited data must not go out under it.
    kimlik_.birak();
    // An error stays until its own field is edited; typing elsewhere leaves it visible.
    if (hata_ && hataAlani_ == anahtar)
        hatayiTemizle();
    kirliHesapla();
}

void FirmaBilgileriEkrani::ulkeSec(const QString &kod) {
    if (kod == ulke_ || !duzenleyebilir_ || kaydediliyor())
        return;
    kimlik_.birak();
    // Set before the selector is updated: should that call back with the same code, the first test
    // above ends it.
    ulke_ = kod;
    // A class template cannot carry Q_OBJECT, so qobject_cast does not work for this type.
    if (auto *s = dynamic_cast<DpxSecici<QString> *>(girdiler_.value(QStringLiteral("country"))))
        s->setDeger(kod);
    if (hataAlani_ == u"country")
        hatayiTemizle();
    kirliHesapla();
}

void FirmaBilgileriEkrani::logoDegisti() {
    kimlik_.birak();
    if (hataAlani_ == u"logo")
        hatayiTemizle();
    kirliHesapla();
}

// Compares with the baseline each time and does not just note that an edit happened, so typing a
// letter and deleting it makes the form clean again. A pending logo change alone is enough to make
// it dirty.
void FirmaBilgileriEkrani::kirliHesapla() {
    bool kirli = false;
    if (gorunum_) {
        kirli = logo_->bekleyenVar();
        if (!kirli) {
            const QHash<QString, QString> d = degerler();
            for (const AyFirmaAlani &a : ayFirmaAlanlari())
                if (d.value(a.anahtar) != ilk_.value(a.anahtar)) {
                    kirli = true;
                    break;
                }
        }
    }
    kirli_ = kirli;
    if (cerceve_)
        cerceve_->kirliAyarla(kirli);
    eylemleriCiz();
}

// Builds the whole list of strips again on each provider change; an empty list clears the earlier
// ones.
void FirmaBilgileriEkrani::notlariCiz() {
    if (!cerceve_)
        return;
    QList<QWidget *> notlar;
    if (yenilemeHatasi_)
        notlar.append(new AySerit(QStringLiteral("Güncel bilgiler alınamadı: ") +
                                      AyarHata::den(yenilemeHatasi_).message(),
                                  Ikon{0xf071}, true));
    if (!duzenleyebilir_)
        notlar.append(new AySerit(
            QStringLiteral("Ayarları değiştirme yetkiniz yok (ayarlar.edit). Firma bilgileri salt "
                           "okunur gösterilir."),
            Ikon{0xf023}, true));
    cerceve_->notlariAyarla(notlar);
}

void FirmaBilgileriEkrani::eylemleriCiz() {
    if (!yenileDugmesi_)
        return;
    // izleme_ may not be valid, as for a user without the right, so that is tested before its
    // state is read.
    const bool yukleniyor = izleme_.gecerli() && izleme_.durum().yukleniyor;
    yenileDugmesi_->setEnabled(!yukleniyor && !kirli_ && !kaydediliyor());
    yenileDugmesi_->setToolTip(kirli_ ? QStringLiteral("Önce değişiklikleri kaydedin ya da vazgeçin.")
                                      : QString());
    if (iskelet_)
        iskelet_->mesgulAyarla(false);
}

// Repeats the button's conditions, because the error card and other callers reach this without
// going through the button.
void FirmaBilgileriEkrani::yenile() {
    if (!yetkili_ || kirli_ || kaydediliyor())
        return;
    ayFirmaProvider(oturum_).yenile(0);
}

// Goes back to the last applied view, which also rebuilds the logo card's state and the country
// input. During a save it does nothing.
void FirmaBilgileriEkrani::vazgec() {
    if (gorunum_ && !kaydediliyor())
        uygula(*gorunum_);
}

// Shows the message for the whole form and, if a field is named, at that field too. An empty alan
// means the error belongs to no field, and nothing is focused. The form must exist.
void FirmaBilgileriEkrani::hataGoster(const QString &alan, const QString &mesaj) {
    hata_ = mesaj;
    hataAlani_ = alan;
    cerceve_->sonucAyarla(mesaj);
    if (alan == u"logo") {
        logo_->hataAyarla(mesaj);
    } else if (!alan.isEmpty()) {
        cerceve_->alanHatalariAyarla({{alan, mesaj}});
    }
    if (alan.isEmpty())
        return;
    // After the next frame, so the error's line is laid out first.
    QTimer::singleShot(0, this, [this, alan, ben = QPointer<FirmaBilgileriEkrani>(this)] {
        if (!ben || !duzenleyebilir_ || !cerceve_)
            return;
        if (alan == u"logo") {
            // A typed logo address can take the focus; without one there is no text to correct, so
            // the card is only scrolled into view.
            if (!logo_->adres().isEmpty())
                logo_->adresGirdisi()->alan()->setFocus(Qt::OtherFocusReason);
            else
                cerceve_->kaydirma()->ensureWidgetVisible(logo_, 0, 40);
            return;
        }
        QWidget *w = girdiler_.value(alan);
        if (auto *g = qobject_cast<DpxGirdi *>(w))
            g->alan()->setFocus(Qt::OtherFocusReason);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setFocus(Qt::OtherFocusReason);
    });
}

void FirmaBilgileriEkrani::hatayiTemizle() {
    hata_.reset();
    hataAlani_.clear();
    if (cerceve_) {
        cerceve_->sonucAyarla(std::nullopt);
        cerceve_->alanHatalariAyarla({});
    }
    if (logo_)
        logo_->hataAyarla(std::nullopt);
}

void FirmaBilgileriEkrani::kaydet() {
    // onayAcik_ covers the time the question is open: the frame is not busy yet then, and a second
    // Ctrl+S would start another save.
    if (!gorunum_ || !duzenleyebilir_ || kaydediliyor() || onayAcik_ || !kirli_)
        return;
    // A QCoro task starts at once, and its result is not awaited here. The work therefore goes on
    // after this returns, and the coroutine itself watches whether the screen still exists.
    kaydetAkisi();
}

QCoro::Task<> FirmaBilgileriEkrani::kaydetAkisi() {
    QPointer<FirmaBilgileriEkrani> ben(this);
    // The field values are fixed here, so those checked, confirmed and sent are the same even if
    // an input changes while the question is open.
    const QHash<QString, QString> gonderilen = degerler();
    // A chosen file or a removal takes precedence over a typed address, which is then sent empty.
    const bool logoSecimi = logo_->dosya().has_value() || logo_->kaldirilacak();
    const QString logoUrl = logoSecimi ? QString() : logo_->adres();
    if (const std::optional<AyBulgu> b = ayFirmaDogrula(gonderilen, logoUrl)) {
        hataGoster(b->alan, b->mesaj);
        co_return;
    }
    QStringList satirlar;
    for (const QString &a : {QStringLiteral("name"), QStringLiteral("tax_number")}) {
        // Trimmed on both sides, so a mere space at the end of the name does not raise the
        // question.
        const QString eski = ilk_.value(a).trimmed();
        const QString yeni = gonderilen.value(a).trimmed();
        if (eski != yeni)
            satirlar.append(oncekiSonraki(ayFirmaAlani(a)->etiket, eski, yeni));
    }
    if (!satirlar.isEmpty()) {
        onayAcik_ = true;
        QCoro::Task<bool> soru = onay_(this, satirlar);
        const bool tamam = co_await std::move(soru);
        // The screen may have been destroyed during the wait, so no member, not even onayAcik_,
        // may be touched before this test.
        if (!ben)
            co_return;
        onayAcik_ = false;
        if (!tamam)
            co_return;
    }
    AyFirmaKaydi kayit{.degerler = gonderilen,
                       .dosyaAdi =
                           logo_->dosyaAdi().isEmpty() ? QStringLiteral("logo.png") : logo_->dosyaAdi(),
                       .dosya = logo_->dosya(),
                       .logoKaldir = logo_->kaldirilacak(),
                       .logoUrl = logoUrl};
    // The same data under the same id: what a retry after an open outcome must be.
    QStringList girdi;
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        girdi << gonderilen.value(a.anahtar);
    // The logo is part of the key too, its bytes as Base64 text. The separator keeps neighbouring
    // values apart: "ab", "c" and "a", "bc" would otherwise join to the same string.
    girdi << logoUrl << QString::number(kayit.logoKaldir) << kayit.dosyaAdi
          << QString::fromLatin1(kayit.dosya.value_or(QByteArray()).toBase64());
    kayit.istekKimligi = kimlik_.al(girdi.join(QChar(0x1f)));
    sonKimlik_ = kayit.istekKimligi;
    hatayiTemizle();
    // Kept in a member because the view may arrive later through izleyiciDegisti, after this
    // coroutine has ended.
    gonderilen_ = gonderilen;
    const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    // Captures the record by value and not the screen, so the request does not depend on the
    // screen's life.
    FirmaKaydi::Yazma yazma = [istemci, kayit] {
        return formIstegi(istemci->firmaKaydet(kayit));
    };
    // A refusal is shown the page's way below (the field, then the dialog it calls for).
    FirmaKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<AyarHata> &) {
    }};
    QCoro::Task<FirmaKaydi::Sonuc> gorev =
        FirmaKaydi::kaydet(cerceve_->durum(), std::move(yazma), std::move(ayar));
    const FirmaKaydi::Sonuc s = co_await std::move(gorev);
    if (!ben || s.gonderilmedi)
        co_return;
    // The outcome is reported to kimlik_ before anything else, a null pointer standing for no
    // error.
    kimlik_.sonuc(s.hata ? std::make_exception_ptr(*s.hata) : std::exception_ptr());
    if (s.sonuc) {
        const AyFirmaKayitSonucu &sonuc = *s.sonuc;
        if (sonuc.gorunum) {
            kaydinGorunumunuUygula(*sonuc.gorunum);
        } else {
            // The flag must be set before the refetch, so that the arriving view is merged and not
            // held back by the dirty form.
            sonrakiniUygula_ = true;
            ayFirmaProvider(oturum_).yenile(0);
        }
        const QString ad =
            sonuc.gorunum ? sonuc.gorunum->profil.ad() : gonderilen.value(QStringLiteral("name")).trimmed();
        dpxBildirim(this, sonuc.mesaj, {.alt = ad});
        eylemleriCiz();
        co_return;
    }
    if (!s.hata)
        co_return;
    const AyarHata &h = *s.hata;
    // A field name the form does not know becomes empty, so the message is shown for the whole
    // form and not attached to a missing input.
    const QString alan = h.alan() == u"logo" || ayFirmaAlani(h.alan()) ? h.alan() : QString();
    hataGoster(alan, h.message());
    eylemleriCiz();
    // A 422 that names a known field is already shown beside it, so no dialog follows. One without
    // such a field goes on to the dialogs below.
    if (h.kod() == 422 && !alan.isEmpty())
        co_return;
    // An answer lost after the send may have saved it: never told as a failure.
    if (h.belirsiz()) {
        co_await dpxHata(this, QStringLiteral("Sonuç belirsiz"),
                         h.message() + QStringLiteral("\nAynı bilgilerle yeniden kaydederseniz aynı işlem "
                                                      "numarasıyla gider; bilgiler iki kez yazılmaz."));
        co_return;
    }
    co_await dpxHata(this, QStringLiteral("Firma bilgileri kaydedilemedi"), h.message());
}

} // namespace tarvix
