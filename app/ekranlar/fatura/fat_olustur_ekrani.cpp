/*
 * Builds the invoice entry form and carries a draft through preview, confirmation and issue. The
 * fields, tarih_ and kalemler_ together form the input that girdi() gathers. onizle() has the
 * server calculate it, asks the user to confirm, and hands the accepted body to kesAdimi(). An
 * issue whose outcome is unclear is held in acik_, a copy taken from the write flow akis_; while
 * it stands, onizle() repeats or settles that issue before a new one can start. The coroutines
 * hold a QPointer to the screen and test it after waiting, since the user may leave meanwhile.
 */
#include "app/ekranlar/fatura/fat_olustur_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Beside the captioned fields of a line, level with their inputs: the reader's lines under the
// number inputs may grow the row, and what stands beside them stays where the inputs are.
QWidget *alanHizasinda(QWidget *w, const DpxAlan *komsu, const QWidget *girdi, Qt::Alignment yatay,
                       QWidget *ust) {
    // The top margin is the caption's height plus half the difference between the input and the
    // widget. With a caption of 18, an input of 36 and a widget of 20, that is 18 + 8 = 26. A
    // widget taller than the input gives a negative difference, which std::max turns into 0.
    auto *kutu = new QWidget(ust);
    auto *d = new QVBoxLayout(kutu);
    const int bosluk = std::max(0, (girdi->sizeHint().height() - w->sizeHint().height()) / 2);
    d->setContentsMargins(0, komsu->etiket()->sizeHint().height() + bosluk, 0, 0);
    d->setSpacing(0);
    d->addWidget(w, 0, yatay);
    d->addStretch(1);
    return kutu;
}

// A kept draft's number back in its field: a decimal comma as the user types it, every digit the
// draft had (the same draft must make the same body again, or its request id would change).
QString girdiSayisi(double x) {
    // Fifteen significant digits are what a double is sure to give back unchanged from decimal
    // text: 0.1 returns as "0,1", where 17 digits would show the binary remainder.
    return QString::number(x, 'g', 15).replace(u'.', u',');
}

// Shown where a failure brings no message of its own.
const QString kTamamlanamadi = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");

// Reads the first ten characters, so a time part after the date is dropped. Text that is no ISO
// date comes back unchanged rather than as an empty string.
QString gunAyYil(const QString &iso) {
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : iso;
}

// A quantity for the reader, in tr_TR with the decimals it has (up to three): "1.234,5", "2".
// The plain decimal form ("1234.5") is the server's, in the body.
QString miktarMetni(double x) {
    QString m = crSayi(x, 3);
    // Zeros are cut only behind a decimal comma; without this test "100" would shrink to "1".
    // "1.234,500" becomes "1.234,5", while "2,000" first becomes "2," and then loses the comma
    // too.
    if (m.contains(u',')) {
        while (m.endsWith(u'0'))
            m.chop(1);
        if (m.endsWith(u','))
            m.chop(1);
    }
    return m;
}

// Rounds to a whole percent, halves away from zero, so 20.0 reads "%20". This text is for display;
// the rate itself stays a double in the line.
QString oranMetni(double oran) {
    return u'%' + QString::number(qint64(std::llround(oran)));
}

// The fields get the same stretch and so share the width evenly. The row has no parent here; the
// layout that takes it in gives it one.
QWidget *alanSatiri(QList<QWidget *> alanlar) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 12);
    // Tops aligned: a hint line under one field must not push its neighbours down.
    for (QWidget *a : alanlar)
        d->addWidget(a, 1, Qt::AlignTop);
    return w;
}

// The preview and its confirmation: true only for "Faturayı Kes" with the box ticked.
QCoro::Task<bool> onizlemePenceresi(QWidget *baglam, InvoicePreview p) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10);
    d->addWidget(
        fatYazi(p.title + QStringLiteral(" · ") + p.taxId + QStringLiteral(" · ") + gunAyYil(p.invoiceDate),
                12.5, gri600, govde));
    auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Kalem"), 3),
                                DpxSutun::sabit(QStringLiteral("Miktar"), 130, true),
                                DpxSutun::sabit(QStringLiteral("Birim fiyat"), 110, true),
                                DpxSutun::sabit(QStringLiteral("KDV"), 56, true),
                                DpxSutun::sabit(QStringLiteral("Toplam"), 120, true)},
                               0, govde);
    tablo->setObjectName(QStringLiteral("fo-oz-tablo"));
    QList<DpxSatir> satirlar;
    for (const InvoicePreviewLine &l : p.lines)
        satirlar << DpxSatir{DpxHucre::metin(l.name), miktarMetni(l.qty) + u' ' + l.unit, azPara(l.unitPrice),
                             oranMetni(l.vatRate), azPara(l.inclTotal)};
    tablo->satirlariAyarla(satirlar);
    d->addWidget(tablo);
    QLabel *toplam =
        fatYazi(QStringLiteral("Matrah ") + azPara(p.taxExcludedAmount) + QStringLiteral(" · KDV ") +
                    azPara(p.taxAmount) + QStringLiteral(" · Ödenecek ") + azPara(p.payableAmount),
                13, gri900, govde, QFont::DemiBold);
    toplam->setObjectName(QStringLiteral("fo-oz-toplam"));
    toplam->setAlignment(Qt::AlignRight);
    d->addWidget(toplam);
    auto *kes = new DpxDugme({.etiket = QStringLiteral("Faturayı Kes"), .birincil = true});
    kes->setObjectName(QStringLiteral("fo-kes"));
    // The button starts disabled and follows the tick box from then on, so taking the tick away
    // locks it again.
    kes->setEnabled(false);
    // The callbacks are held by widgets whose lifetimes are not tied to the button's. The QPointer
    // becomes null when the button is destroyed, and the callback then does nothing.
    QPointer<DpxDugme> kp = kes;
    auto *onay = new DpxOnayKutusu(
        false, QStringLiteral("Bilgileri kontrol ettim; bu fatura GİB'e gönderilecek ve geri alınamaz."), {},
        [kp](bool v) {
            if (kp)
                kp->setEnabled(v);
        });
    onay->setObjectName(QStringLiteral("fo-onay"));
    d->addWidget(onay);
    // The action is set after construction because it needs a pointer to the button itself, which
    // does not exist yet inside the initialiser.
    kes->setEylem([kp] {
        if (kp)
            dpxDiyalogKapat(kp, true);
    });
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    QPointer<DpxDugme> vp = vazgec;
    vazgec->setEylem([vp] {
        if (vp)
            dpxDiyalogKapat(vp, false);
    });
    auto *kabuk = new FatPencereKabugu({.baslik = p.tur + QStringLiteral(" önizleme"),
                                        .simge = Ikon{0xf570},
                                        .renk = mavi600,
                                        .govde = govde,
                                        .eylemler = {vazgec, kes},
                                        .enFazlaGenislik = 720});
    kabuk->setObjectName(QStringLiteral("fo-onizleme"));
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk);
    // An invalid QVariant converts to false, so a dialog that ends without a result counts as not
    // confirmed.
    co_return sonuc.toBool();
}

// The dialog's result is not used: however it is closed, the caller goes on in the same way.
QCoro::Task<> sonucPenceresi(QWidget *baglam, QString baslik, QString metin) {
    auto *git = new DpxDugme({.etiket = QStringLiteral("Faturalara git"), .birincil = true});
    git->setObjectName(QStringLiteral("fo-sonuc"));
    QPointer<DpxDugme> gp = git;
    git->setEylem([gp] {
        if (gp)
            dpxDiyalogKapat(gp, true);
    });
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, -1, {0, 0, 0, 6});
    d->addWidget(fatYazi(metin, 13, gri700, govde));
    auto *kabuk = new FatPencereKabugu(
        {.baslik = baslik, .simge = Ikon{0xf00c}, .renk = yesil600, .govde = govde, .eylemler = {git}});
    kabuk->setObjectName(QStringLiteral("fo-sonuc-penceresi"));
    co_await fatPencereAc(baglam, kabuk);
}

} // namespace

// The order of construction matters. The rows are built after the total and error labels they
// write to, the clean draft is taken before a pending issue may fill the form, and the guard and
// the flow exist before bekleyeniAl(), which uses both through acikGuncelle().
FatOlusturEkrani::FatOlusturEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kes_(oturum.al<HttpClient>()), kalemler_{FatKalemGirdisi{}},
      tarih_(QDate::currentDate()) {
    setObjectName(QStringLiteral("fatura-olustur"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = dpxDikeyDuzen(this);
    QScrollArea *kaydirma = fatKaydirma(this);
    kaydirma->viewport()->setAutoFillBackground(false);
    dis->addWidget(kaydirma);
    auto *sutun = new QWidget;
    kaydirma->setWidget(sutun);
    auto *dizi = dpxDikeyDuzen(sutun, 14, {20, 16, 20, 16});
    dizi->addWidget(new DpxModulBaslik(
        {.simge = Ikon{0xf570},
         .baslik = QStringLiteral("Fatura Oluştur"),
         .altBaslik = QStringLiteral("Gerçek e-Fatura/e-Arşiv keser; göndermeden önce önizleme onaylanır")}));

    // The buyer.
    QPointer<FatOlusturEkrani> ben(this);
    // Made before the number field because it is passed to that field as its suffix.
    sorgula_ = new DpxDugme({.simge = Ikon{0xf002},
                             .eylem =
                                 [ben] {
                                     if (ben)
                                         ben->sorgula();
                                 },
                             .ipucu = QStringLiteral("Mükellef bilgilerini getir"),
                             .ic = QMargins(8, 4, 8, 4)});
    sorgula_->setObjectName(QStringLiteral("fo-sorgula"));
    vkn_ = new DpxGirdi({.sonEk = sorgula_, .degisti = [ben](const QString &) {
                             if (ben)
                                 ben->aliciDegisti();
                         }});
    vkn_->setObjectName(QStringLiteral("fo-vkn"));
    vkn_->alan()->setMaxLength(11);
    // The pattern accepts zero to eleven digits, so that a number can be typed step by step.
    // Whether the count is a usable one, 10 or 11, is judged later from vknRakamlari().
    vkn_->alan()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,11}")), vkn_));
    vknAlani_ = new DpxAlan(QStringLiteral("VKN (10) / TCKN (11)"), true, vkn_);
    // Inside the constructor this lambda hides the member function girdi(), which is why the draft
    // further down is taken through this->girdi(). A null key leaves the field without an object
    // name.
    const auto girdi = [](const char *anahtar) {
        auto *g = new DpxGirdi();
        if (anahtar)
            g->setObjectName(QString::fromLatin1(anahtar));
        return g;
    };
    unvan_ = girdi("fo-unvan");
    unvanAlani_ = new DpxAlan(QStringLiteral("Ad Soyad"), true, unvan_);
    daire_ = girdi("fo-daire");
    daireAlani_ = new DpxAlan(QStringLiteral("Vergi dairesi"), false, daire_);
    il_ = girdi("fo-il");
    ilce_ = girdi("fo-ilce");
    adres_ = girdi(nullptr);
    eposta_ = girdi(nullptr);
    telefon_ = girdi(nullptr);
    auto *alici = new QWidget;
    auto *ad = dpxDikeyDuzen(alici, 12, {16, 14, 16, 16});
    ad->addWidget(alanSatiri({vknAlani_, unvanAlani_}));
    ad->addWidget(alanSatiri({daireAlani_, new DpxAlan(QStringLiteral("İl"), true, il_),
                              new DpxAlan(QStringLiteral("İlçe"), true, ilce_)}));
    ad->addWidget(new DpxAlan(QStringLiteral("Adres"), false, adres_));
    ad->addWidget(alanSatiri({new DpxAlan(QStringLiteral("E-posta"), false, eposta_),
                              new DpxAlan(QStringLiteral("Telefon"), false, telefon_)}));
    dizi->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf007}, QColor(mavi600), QStringLiteral("Alıcı")), alici));

    // The lines.
    auto *ekle = new DpxDugme({.etiket = QStringLiteral("Kalem ekle"), .simge = Ikon{0x2b}, .eylem = [ben] {
                                   if (ben)
                                       ben->kalemEkle();
                               }});
    ekle->setObjectName(QStringLiteral("fo-kalem-ekle"));
    kalemKutusu_ = new QWidget;
    kalemDizisi_ = dpxDikeyDuzen(kalemKutusu_, 10, {16, 14, 16, 16});
    dizi->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf03a}, QColor(mavi600), QStringLiteral("Kalemler"), {}, ekle),
                    kalemKutusu_));

    // The note, the error line and the run.
    auto *son = new QWidget;
    auto *sd = dpxDikeyDuzen(son, 10, {16, 14, 16, 16});
    not_ = girdi("fo-not");
    sd->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    hata_ = fatYazi(QString(), 12.5, kirmizi600, son);
    hata_->setObjectName(QStringLiteral("fo-hata"));
    hata_->hide();
    sd->addWidget(hata_);
    auto *satir = new QWidget;
    auto *sr = dpxYatayDuzen(satir, 12);
    // A chosen day is written to tarih_, and girdi() reads it from there, not from the box. Code
    // that sets the date itself must therefore change both. The range runs from seven days before
    // the day the screen was built up to that day.
    tarihKutusu_ = new FinTarihKutusu({.tarih = tarih_,
                                       .sec =
                                           [ben](const QDate &g) {
                                               if (ben)
                                                   ben->tarih_ = g;
                                           },
                                       .baslik = QStringLiteral("Fatura tarihi"),
                                       .aralik = std::pair{tarih_.addDays(-7), tarih_}});
    tarihKutusu_->setObjectName(QStringLiteral("fo-tarih"));
    sr->addWidget(tarihKutusu_);
    sr->addStretch(1);
    toplam_ = fatYazi(QString(), 13, gri800, satir, QFont::DemiBold, false);
    toplam_->setObjectName(QStringLiteral("fo-toplam"));
    sr->addWidget(toplam_);
    onizle_ = new DpxDugme(
        {.etiket = QStringLiteral("Önizle"), .simge = Ikon{0xf06e}, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->onizle();
         }});
    onizle_->setObjectName(QStringLiteral("fo-onizle"));
    sr->addWidget(onizle_);
    sd->addWidget(satir);
    dizi->addWidget(new DpxKart(son));
    dizi->addStretch(1);

    // Called once the buyer and note fields are in the widget tree, because its last step looks up
    // the line edits among the screen's descendants and connects them.
    kalemleriKur();
    aliciDegisti();
    // The form frame's leave guard, asking the draft itself whether it was written into.
    ilkTaslak_ = this->girdi().taslak();
    bekci_ = new FormBekcisi(&oturum_, this, this);
    bekci_->metinAyarla(QStringLiteral("Fatura taslağındaki bilgiler kesilmedi."));
    bekci_->kirliIslevAyarla([this] { return kirli(); });

    // An issue goes to GİB: it is sent again only when the user asks, under its id.
    akis_ = new FatKesAkisi(
        {}, {}, YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0}, this);
    // Only a signed-in user has a pending file; a session without one keeps nothing.
    if (std::shared_ptr<BekleyenYazmalar> dosya = fatBekleyenDosyasi(oturum_); !dosya->yol().isEmpty())
        akis_->bekleyenDosyasiAyarla(std::move(dosya), kFatKesAnahtari);
    // The flow is given a function that turns the stored body back into a request. When it reports
    // that something was restored, the form is filled from it. If the screen is already gone, the
    // function returns an empty request.
    if (akis_->bekleyeniGeriYukle(
            [ben](const Json &govde) { return ben ? ben->gonderim(govde) : FatKesAkisi::Gonderim(); }))
        bekleyeniAl();
}

// Both a new issue and one restored at start get their request here, so the two go out by the same
// path.
FatKesAkisi::Gonderim FatOlusturEkrani::gonderim(const Json &govde) {
    // The screen's client, so that what the tests set for it holds for a restored issue too.
    return fatKesGonderimi(kes_, govde);
}

// Derives acik_ from the flow instead of tracking it separately. It holds a value only while the
// stage is belirsiz, a body and an id are present, and the body can be read back as a draft;
// otherwise it is cleared. Call it after each step that may move the flow to another stage, or
// onizle() and the leave guard work with an outdated answer.
void FatOlusturEkrani::acikGuncelle() {
    const bool acik = akis_->asama() == YazmaAsamasi::belirsiz && akis_->govde() && akis_->islemId();
    const auto okunan = acik ? fatKesGovdesiniOku(*akis_->govde()) : std::nullopt;
    if (!okunan) {
        acik_.reset();
        bekci_->metinAyarla(QStringLiteral("Fatura taslağındaki bilgiler kesilmedi."));
        return;
    }
    acik_ = FatKesDenemesi{.taslak = okunan->first, .token = okunan->second, .kimlik = *akis_->islemId()};
    bekci_->metinAyarla(QStringLiteral("Kesilip kesilmediği belirsiz bir fatura var; bu ekrana döndüğünüzde "
                                       "yeniden sorulur."));
}

// Puts the draft of a restored issue back into the form, so that pressing "Önizle" finds it equal
// to acik_->taslak and repeats that request. If the stored body cannot be read, acik_ stays empty
// and the form is left as it was.
void FatOlusturEkrani::bekleyeniAl() {
    acikGuncelle();
    if (!acik_)
        return;
    const InvoiceDraft &t = acik_->taslak;
    vkn_->setMetin(t.taxId);
    unvan_->setMetin(t.title);
    daire_->setMetin(t.taxOffice);
    il_->setMetin(t.city);
    ilce_->setMetin(t.district);
    adres_->setMetin(t.address);
    eposta_->setMetin(t.email);
    telefon_->setMetin(t.phone);
    not_->setMetin(t.note);
    if (const QDate d = QDate::fromString(t.invoiceDate, Qt::ISODate); d.isValid()) {
        // The member and the box are set together, since the draft takes its date from the member.
        // An unreadable date leaves both at their earlier day.
        tarih_ = d;
        tarihKutusu_->tarihAyarla(d);
    }
    kalemler_.clear();
    for (const InvoiceLineInput &l : t.lines)
        kalemler_ << FatKalemGirdisi{.ad = l.name,
                                     .miktar = girdiSayisi(l.qty),
                                     .fiyat = girdiSayisi(l.unitPrice),
                                     .birim = l.unit,
                                     .kdv = l.vatRate};
    // The form keeps at least one line, also when the stored draft had none; kalemSil() holds to
    // the same rule.
    if (kalemler_.isEmpty())
        kalemler_ << FatKalemGirdisi{};
    // The rows take their texts from kalemler_, so the list has to be complete before they are
    // rebuilt.
    kalemleriKur();
    aliciDegisti();
    hataYaz(QStringLiteral(
                "Önceki denemede kesilen faturanın sonucu belirsiz kaldı. Giden faturalar listesinde “") +
            t.title +
            QStringLiteral("” adına bu tutarda bir fatura olup olmadığına bakın; “Önizle” ile "
                           "sonuçlandırın."));
}

FatOlusturEkrani::~FatOlusturEkrani() = default;

// An open issue counts as unsaved work even when the fields equal the clean draft, because leaving
// would put off a question still to be settled.
bool FatOlusturEkrani::kirli() const {
    return acik_.has_value() || girdi().taslak() != ilkTaslak_;
}

// A snapshot of the form as it stands. The line texts come from kalemler_, which the row callbacks
// keep current, so the row widgets themselves are not asked.
FatFaturaGirdisi FatOlusturEkrani::girdi() const {
    return {.vkn = vkn_->metin(),
            .unvan = unvan_->metin(),
            .daire = daire_->metin(),
            .il = il_->metin(),
            .ilce = ilce_->metin(),
            .adres = adres_->metin(),
            .eposta = eposta_->metin(),
            .telefon = telefon_->metin(),
            .notu = not_->metin(),
            .tarih = tarih_,
            .kalemler = kalemler_};
}

QString FatOlusturEkrani::hataMetni() const {
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the screen around it is not shown, and the message would seem to be missing.
    return hata_->isHidden() ? QString() : hata_->text();
}

void FatOlusturEkrani::hataYaz(const QString &metin, HataKaynagi kaynak) {
    // An empty text also resets the source, so an error that has been cleared leaves no rule
    // behind for girdiDegisti().
    hataKaynagi_ = metin.isEmpty() ? HataKaynagi::diger : kaynak;
    hata_->setText(metin);
    hata_->setVisible(!metin.isEmpty());
}

// Keeps a shown error in step with typing, but never raises one while the line is hidden, so a
// user still filling the form is not interrupted. Errors that come neither from the draft check
// nor from the query stay until something else rewrites the line.
void FatOlusturEkrani::girdiDegisti() {
    if (hata_->isHidden())
        return;
    if (hataKaynagi_ == HataKaynagi::taslak) {
        const FatFaturaGirdisi g = girdi();
        // The draft is checked again in full: once the first fault is mended, the next one takes
        // its place, and with none left the empty text hides the line.
        hataYaz(g.hatasi().value_or(QString()), HataKaynagi::taslak);
    } else if (hataKaynagi_ == HataKaynagi::sorgu) {
        // The query's complaint goes as soon as the number has a usable length: at 9 digits it
        // stays, at 10 or 11 it goes, at 12 it would stay.
        const qsizetype n = girdi().vknRakamlari().size();
        if (n == 10 || n == 11)
            hataYaz({});
    }
}

// Runs after each rebuild of the rows and meets the buyer fields again every time.
// Qt::UniqueConnection keeps those from being connected twice; it works with a member function as
// the slot, not with a lambda.
void FatOlusturEkrani::girdileriIzle() {
    for (QLineEdit *alan : findChildren<QLineEdit *>())
        connect(alan, &QLineEdit::textChanged, this, &FatOlusturEkrani::girdiDegisti, Qt::UniqueConnection);
}

// Locks the preview button and changes its caption; the fields stay open for typing. onizle() also
// tests mesgul_ itself, so a call that does not come from the button is stopped as well.
void FatOlusturEkrani::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    onizle_->setEnabled(!mesgul);
    onizle_->setEtiket(mesgul ? QStringLiteral("Hesaplanıyor") : QStringLiteral("Önizle"));
}

// Fits the captions to the count of digits. Ten give "e-Fatura adayı", "Ünvan" and a required tax
// office; eleven give "e-Arşiv", "Ad Soyad" and an optional one; other counts show no hint and
// otherwise look like eleven. These are marks for the reader: whether a preview may go is decided
// by hatasi().
void FatOlusturEkrani::aliciDegisti() {
    const FatFaturaGirdisi g = girdi();
    const qsizetype n = g.vknRakamlari().size();
    vknAlani_->setIpucu(n == 10   ? QStringLiteral("e-Fatura adayı")
                        : n == 11 ? QStringLiteral("e-Arşiv")
                                  : QString());
    unvanAlani_->etiket()->setMetin(n == 10 ? QStringLiteral("Ünvan") : QStringLiteral("Ad Soyad"));
    daireAlani_->etiket()->setZorunlu(n == 10);
}

// Rebuilding the rows loses no typed text, since the callbacks have already written it to
// kalemler_.
void FatOlusturEkrani::kalemEkle() {
    kalemler_ << FatKalemGirdisi{};
    kalemleriKur();
}

void FatOlusturEkrani::kalemSil(int sira) {
    // The last remaining line cannot be removed, and an index outside the list is ignored.
    if (kalemler_.size() < 2 || sira < 0 || sira >= kalemler_.size())
        return;
    kalemler_.removeAt(sira);
    kalemleriKur();
}

// Throws the row widgets away and builds one row for each entry of kalemler_. The list is the
// source and the widgets are its view, so change the list first and then call this.
void FatOlusturEkrani::kalemleriKur() {
    while (QLayoutItem *o = kalemDizisi_->takeAt(0)) {
        // The call may come from the delete button of one of these rows. deleteLater() lets that
        // button finish its own click before it is destroyed. The layout item is separate from the
        // widget and, once taken out, belongs to this code.
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    // These labels belong to the rows just discarded. The list is refilled in line order, so that
    // tahminler_[i] shows the amount of kalemler_[i].
    tahminler_.clear();
    QPointer<FatOlusturEkrani> ben(this);
    for (int i = 0; i < kalemler_.size(); ++i) {
        const FatKalemGirdisi &k = kalemler_.at(i);
        // Makes the change callback for one text field of line i from a pointer to the member it
        // fills. With i = 1 and &FatKalemGirdisi::miktar, typing "3" writes "3" to
        // kalemler_[1].miktar and then works out the amounts again.
        const auto yaz = [ben, i](auto alan) {
            return [ben, i, alan](const QString &m) {
                // The index was fixed when the row was built, so it is tested against the list as
                // it is now before it is used.
                if (!ben || i >= ben->kalemler_.size())
                    return;
                ben->kalemler_[i].*alan = m;
                ben->tahminleriYaz();
                // The field's own change signal came before this edit reached the line: the
                // form's error is read again with the line as it now stands.
                ben->girdiDegisti();
            };
        };
        auto *ad = new DpxGirdi({.metin = k.ad, .degisti = yaz(&FatKalemGirdisi::ad)});
        ad->setObjectName(QStringLiteral("fo-ad-%1").arg(i));
        auto *miktar =
            new DpxGirdi({.metin = k.miktar, .sayisal = true, .degisti = yaz(&FatKalemGirdisi::miktar)});
        miktar->setObjectName(QStringLiteral("fo-miktar-%1").arg(i));
        auto *fiyat =
            new DpxGirdi({.metin = k.fiyat, .sayisal = true, .degisti = yaz(&FatKalemGirdisi::fiyat)});
        fiyat->setObjectName(QStringLiteral("fo-fiyat-%1").arg(i));
        QList<DpxSecenek<QString>> birimler;
        for (const QString &b : fatBirimKodlari())
            birimler << DpxSecenek<QString>{b, b};
        auto *birim = new DpxSecici<QString>(k.birim, birimler, [ben, i](const QString &b) {
            if (!ben || i >= ben->kalemler_.size())
                return;
            // An empty choice is stored as "ADET", so choosing here cannot leave a line without a
            // unit.
            ben->kalemler_[i].birim = b.isEmpty() ? QStringLiteral("ADET") : b;
        });
        birim->setObjectName(QStringLiteral("fo-birim-%1").arg(i));
        birim->setMinimumWidth(104);
        QList<DpxSecenek<double>> oranlar;
        for (const double o : fatKdvOranlari())
            oranlar << DpxSecenek<double>{o, oranMetni(o)};
        auto *kdv = new DpxSecici<double>(k.kdv, oranlar, [ben, i](const double &o) {
            if (!ben || i >= ben->kalemler_.size())
                return;
            ben->kalemler_[i].kdv = o;
            // A selector changes no line edit of the row's text fields, so the amounts are
            // refreshed here directly.
            ben->tahminleriYaz();
        });
        kdv->setObjectName(QStringLiteral("fo-kdv-%1").arg(i));
        kdv->setMinimumWidth(84);
        auto *tahmin = fatYazi(QString(), 13, gri800, nullptr, QFont::DemiBold, false);
        tahmin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tahmin->setMinimumWidth(100);
        tahminler_ << tahmin;
        auto *sil = new DpxDugme({.simge = Ikon{0xf2ed},
                                  .eylem =
                                      [ben, i] {
                                          if (ben)
                                              ben->kalemSil(i);
                                      },
                                  .ipucu = QStringLiteral("Kalemi sil"),
                                  .ic = QMargins(9, 7, 9, 7)});
        sil->setObjectName(QStringLiteral("fo-sil-%1").arg(i));
        // Worked out on each rebuild: going from one line to two unlocks the delete buttons, and
        // going back to one locks the button that remains.
        sil->setEnabled(kalemler_.size() >= 2);
        auto *satir = new QWidget(kalemKutusu_);
        auto *g = new QGridLayout(satir);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(10);
        // The quantity and the price each with the reader's line under them: what the text reads
        // as, or why it does not, quoting it.
        auto *miktarAlani = new DpxAlan(QStringLiteral("Miktar"), false, miktar);
        dpxSayiSatiriKoy(miktarAlani, miktar, fatMiktarKurali())
            ->setObjectName(QStringLiteral("fo-miktar-satiri-%1").arg(i));
        auto *fiyatAlani = new DpxAlan(QStringLiteral("Birim fiyat"), false, fiyat);
        dpxSayiSatiriKoy(fiyatAlani, fiyat, fatFiyatKurali())
            ->setObjectName(QStringLiteral("fo-fiyat-satiri-%1").arg(i));
        g->addWidget(new DpxAlan(QStringLiteral("Ürün / hizmet"), false, ad), 0, 0, Qt::AlignTop);
        g->addWidget(miktarAlani, 0, 1, Qt::AlignTop);
        g->addWidget(new DpxAlan(QStringLiteral("Birim"), false, birim), 0, 2, Qt::AlignTop);
        g->addWidget(fiyatAlani, 0, 3, Qt::AlignTop);
        g->addWidget(new DpxAlan(QStringLiteral("KDV"), false, kdv), 0, 4, Qt::AlignTop);
        // Both widgets take the price field as their measure of height. The empty alignment lets
        // the amount fill its column, so its right-aligned text reaches the edge; the delete
        // button is held left at its own size.
        g->addWidget(alanHizasinda(tahmin, fiyatAlani, fiyat, {}, satir), 0, 5);
        g->addWidget(alanHizasinda(sil, fiyatAlani, fiyat, Qt::AlignLeft, satir), 0, 6);
        // The five input columns share the spare width 4:1:1:2:1, so the name gets four parts of
        // nine. The amount and the delete button have no stretch and stay near their own size.
        g->setColumnStretch(0, 4);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
        g->setColumnStretch(3, 2);
        g->setColumnStretch(4, 1);
        kalemDizisi_->addWidget(satir);
    }
    // The amounts are written once the new labels are all in tahminler_, and the new line edits
    // are connected once their rows are in the layout.
    tahminleriYaz();
    girdileriIzle();
}

void FatOlusturEkrani::tahminleriYaz() {
    // A line whose text does not read has no amount yet: "0,00 ₺" would be a wrong result shown,
    // the reason stands under its field.
    const QString yok = QStringLiteral("—");
    bool okunmayan = false;
    // Bounded by both lists, so a difference in their lengths cannot lead to a read past either
    // end.
    for (int i = 0; i < tahminler_.size() && i < kalemler_.size(); ++i) {
        const FatKalemGirdisi &k = kalemler_.at(i);
        const bool okunur = !k.okumaHatasi();
        okunmayan = okunmayan || !okunur;
        tahminler_[i]->setText(okunur ? azPara(k.tahmin()) : yok);
    }
    double toplam = 0;
    for (const FatKalemGirdisi &k : kalemler_)
        toplam += k.tahmin();
    // One unreadable line turns the whole total into a dash, because a sum without it would look
    // complete. Lines of 100, unreadable and 50 show two amounts and a dash, and the total is a
    // dash, not 150.
    toplam_->setText(QStringLiteral("Tahmini toplam: ") + (okunmayan ? yok : azPara(toplam)));
}

void FatOlusturEkrani::keyPressEvent(QKeyEvent *olay) {
    QWidget::keyPressEvent(olay);
}

// Fetches the taxpayer's details for the number typed and offers them to the form. Failures end up
// in the error line and leave the fields as they are.
QCoro::Task<> FatOlusturEkrani::sorgula() {
    const QString rakamlar = girdi().vknRakamlari();
    if (rakamlar.size() != 10 && rakamlar.size() != 11) {
        hataYaz(QStringLiteral("Sorgu için geçerli VKN/TCKN girin."), HataKaynagi::sorgu);
        co_return;
    }
    // One query at a time: a second call during the wait returns at once, so two answers cannot
    // fill the form in turn.
    if (sorguluyor_)
        co_return;
    QPointer<FatOlusturEkrani> ben(this);
    sorguluyor_ = true;
    sorgula_->setEnabled(false);
    hataYaz({});
    try {
        const MukellefBilgisi m = co_await cariKaynagi(oturum_).mukellef(rakamlar);
        if (!ben)
            co_return;
        // Fills a field only when it is blank at the moment the answer arrives and the answer has
        // something for it. What the user typed before or during the wait is kept.
        const auto doldur = [](DpxGirdi *g, const QString &deger) {
            if (g->metin().trimmed().isEmpty() && !deger.trimmed().isEmpty())
                g->setMetin(deger.trimmed());
        };
        // The name falls back to baslik when unvan is blank.
        doldur(unvan_, m.unvan.trimmed().isEmpty() ? m.baslik : m.unvan);
        doldur(daire_, m.vergiDairesi);
        doldur(adres_, m.adres);
        doldur(eposta_, m.eposta);
        if (m.bos())
            dpxBildirim(window(), QStringLiteral("Mükellef bilgisi bulunamadı"), {.hata = true});
    } catch (const ApiException &h) {
        if (ben)
            hataYaz(h.message());
    } catch (...) {
        if (ben)
            hataYaz(kTamamlanamadi);
    }
    if (!ben)
        co_return;
    // Reached after an answer and after a caught failure alike, so the button does not stay
    // locked.
    sorguluyor_ = false;
    sorgula_->setEnabled(true);
}

// The way from the form to an issued invoice. An open issue is dealt with first and without
// checking the form; otherwise the draft is checked here, previewed by the server, confirmed by
// the user and then issued.
QCoro::Task<> FatOlusturEkrani::onizle() {
    if (mesgul_)
        co_return;
    QPointer<FatOlusturEkrani> ben(this);
    const FatFaturaGirdisi g = girdi();
    // The draft is fixed before the first wait. The preview and the issue body are both made from
    // this copy, so typing during the wait cannot change what the user confirmed.
    const InvoiceDraft taslak = g.taslak();
    if (acik_) {
        // An issue is open: nothing else may go before it is settled.
        mesgulAyarla(true);
        // Equality with the stored draft decides. An unchanged form repeats the open request; a
        // form with, say, one price altered leads to the question instead, since its content no
        // longer fits that request.
        if (acik_->taslak == taslak) {
            // The same invoice: only the same request may go again.
            hataYaz({});
            co_await kesAdimi(std::nullopt);
        } else {
            co_await belirsizSor(true);
        }
        if (ben)
            mesgulAyarla(false);
        co_return;
    }
    if (const std::optional<QString> hata = g.hatasi()) {
        hataYaz(*hata, HataKaynagi::taslak);
        co_return;
    }
    mesgulAyarla(true);
    hataYaz({});
    try {
        const InvoicePreview onizleme = co_await kes_.onizle(taslak);
        if (!ben)
            co_return;
        // Two conditions must hold before the user is asked to confirm: the line totals agree with
        // the amount payable, and there is a token, which becomes part of the issue body.
        if (!onizleme.kalemToplamiTutuyor() || onizleme.previewToken.isEmpty()) {
            co_await dpxHata(
                this, QStringLiteral("Önizleme doğrulanamadı"),
                QStringLiteral("Kalem toplamı ile ödenecek tutar tutmuyor. Fatura kesilmedi; ekranı "
                               "yenileyip tekrar deneyin."));
        } else {
            const bool onay = co_await onizlemePenceresi(this, onizleme);
            if (ben && onay) {
                // One id for this accepted preview: a repetition of it is recognised.
                co_await kesAdimi(taslak.toJson(onizleme.previewToken));
            }
        }
    } catch (const ApiException &h) {
        if (ben)
            hataYaz(h.message());
    } catch (...) {
        if (ben)
            hataYaz(kTamamlanamadi);
    }
    // Reached after an issue, a declined preview, a mismatch and a caught failure. The early
    // return above leaves the lock set only when the screen no longer exists.
    if (ben)
        mesgulAyarla(false);
}

// Sends one issue request and sorts its outcome. With a body it starts a new write; with nullopt
// it has the flow repeat the one it already holds. A result goes to sonucuGoster(), a definite
// refusal to an error dialog and an unclear end to belirsizSor(), which may call this again.
QCoro::Task<> FatOlusturEkrani::kesAdimi(std::optional<Json> govde) {
    QPointer<FatOlusturEkrani> ben(this);
    // The flow is a child of the screen and is destroyed with it, so it gets a guarded pointer of
    // its own for use after the wait.
    QPointer<FatKesAkisi> akis(akis_);
    std::optional<FatKesSonucu> sonuc;
    try {
        if (govde) {
            FatKesAkisi::Gonderim g = gonderim(*govde);
            sonuc = co_await akis->yaz(*govde, std::move(g));
        } else {
            sonuc = co_await akis->tekrarDene();
        }
    } catch (const std::exception &h) {
        // The flow refuses a second write while one is open; nothing went out.
        if (ben)
            hataYaz(QString::fromUtf8(h.what()));
        co_return;
    }
    if (!ben || !akis)
        co_return;
    // Done before a dialog opens, so that the leave guard already knows about an open issue while
    // the dialog is waiting for an answer.
    acikGuncelle();
    if (sonuc) {
        co_await sonucuGoster(std::move(*sonuc));
        co_return;
    }
    if (akis->asama() == YazmaAsamasi::hata) {
        // The message is copied out before sifirla() resets the flow it comes from. The form keeps
        // its content, so the user can correct the draft and preview it again.
        const QString metin = akis->hata() ? akis->hata()->message() : kTamamlanamadi;
        akis->sifirla();
        co_await dpxHata(this, QStringLiteral("Fatura kesilmedi"), metin);
        co_return;
    }
    if (akis->asama() == YazmaAsamasi::belirsiz)
        co_await belirsizSor(false);
}

// Asks the user what became of the open issue. Repeating sends the same request again, and
// counting it as issued closes it; with another answer nothing is sent and the issue stays open,
// with the error line as a reminder. taslakDegisti tells that the form no longer matches the open
// issue.
QCoro::Task<> FatOlusturEkrani::belirsizSor(bool taslakDegisti) {
    QPointer<FatOlusturEkrani> ben(this);
    if (!acik_)
        co_return;
    const QString metin = akis_->hata() ? akis_->hata()->message() : FatHata::kBelirsiz;
    hataYaz(QStringLiteral("Faturanın kesilip kesilmediği belirsiz: önce sonuçlandırın."));
    const QString uyari = taslakDegisti
                              ? QStringLiteral("Taslak değişti, ama önceki fatura kesilmiş olabilir: yeni "
                                               "bir fatura, önceki sonuçlanmadan kesilmez.")
                              : QString();
    // The summary describes the open issue from acik_, not the form, which may hold a different
    // draft by now.
    const QString ozet = acik_->taslak.title + QStringLiteral(" · ") + acik_->taslak.taxId +
                         QStringLiteral(" · ") + gunAyYil(acik_->taslak.invoiceDate);
    const QString kesildi = QStringLiteral("kesildi");
    const FatBelirsizSecim secim = co_await fatBelirsizSor(this, kesildi, uyari, ozet, metin);
    if (!ben)
        co_return;
    if (secim == FatBelirsizSecim::yeniden) {
        hataYaz({});
        co_await kesAdimi(std::nullopt);
        co_return;
    }
    if (secim == FatBelirsizSecim::kaydedilmis) {
        QPointer<FatKesAkisi> akis(akis_);
        // The flow settles its record first; acikGuncelle() then reads the new stage, so the next
        // preview is no longer held back by an issue that is closed.
        co_await akis->kaydedildiSay();
        if (!ben)
            co_return;
        acikGuncelle();
        hataYaz({});
        fatTazele(oturum_);
        dpxBildirim(window(), QStringLiteral("Fatura kesilmiş sayıldı; giden faturalar listesinde görünür."));
        // The draft that was issued is done with; an edited one stays to be issued anew.
        if (!taslakDegisti)
            bekci_->birak();
    }
}

// Tells the user how the issue ended and then leaves for the matching list. The result is taken by
// value, so it lives in the coroutine for as long as the dialog waits.
QCoro::Task<> FatOlusturEkrani::sonucuGoster(FatKesSonucu sonuc) {
    QPointer<FatOlusturEkrani> ben(this);
    QString baslik, metin, rota = QStringLiteral("/faturalar/giden");
    if (sonuc.tur == FatKesSonucu::Tur::kuyrukta) {
        baslik = QStringLiteral("Fatura kuyruğa alındı");
        metin = sonuc.mesaj;
        // A queued invoice leads to the queue; the other outcomes keep the outgoing list set
        // above.
        rota = QStringLiteral("/faturalar/kuyruk");
    } else if (sonuc.tur == FatKesSonucu::Tur::kesildi) {
        baslik = sonuc.sonuc.tur + QStringLiteral(" kesildi");
        metin = QStringLiteral("Fatura No: ") + sonuc.sonuc.invoiceNumber;
    } else {
        // The answer confirms neither an issue nor a place in the queue, so the text sends the
        // user to the list before another attempt.
        baslik = QStringLiteral("Sonuç doğrulanamadı");
        metin = QStringLiteral("Yeniden kesmeden önce giden faturalar listesini kontrol edin.");
    }
    fatTazele(oturum_);
    // The draft is done with: the screen may go.
    bekci_->birak();
    // Trimmed because the title is put together from parts: with an empty tur, " kesildi" becomes
    // "kesildi".
    co_await sonucPenceresi(this, baslik.trimmed(), metin);
    if (ben)
        ekranaGit(oturum_, rota);
}

} // namespace tarvix
