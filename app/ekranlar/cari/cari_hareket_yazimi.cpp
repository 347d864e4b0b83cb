/*
 * Carries one money movement from a dialog's form to the server and settles what comes back:
 * saved, refused or still open. gonder hands the request to the write flow through the editor
 * state's save, then ends in basarili, reddedildi or acikKaldi. The flow's stage decides what
 * notlariCiz draws, with hata_ as its text, so both must be up to date before yenile runs. akisKur
 * has to come before anything that asks belirsiz, because the flow pointer starts out null. ac
 * opens the frame and reads the result from a box that outlives the body.
 */
#include "app/ekranlar/cari/cari_hareket_yazimi.h"

#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_pencere_parcalari.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"

#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The body and the id are taken by value because a coroutine outlives its call; the container is
// held only as a pointer and must outlive the send.
QCoro::Task<HareketSonucu> hareketGonder(Kapsayici *kapsayici, Json govde, QString kimlik) {
    co_return co_await cariIstemciProvider(*kapsayici).hareketEkle(std::move(govde), std::move(kimlik));
}

// The returned callable keeps its own copy of govde and hands it on without moving it, so it can
// be called again with the same content; the id comes in with each call.
CariHareketAkisi::Gonderim hareketGonderimi(Kapsayici *kapsayici, Json govde) {
    return [kapsayici, govde](QString kimlik) {
        return hareketGonder(kapsayici, govde, std::move(kimlik));
    };
}

using HareketKaydi = FormKaydi<HareketSonucu, CariHata>;

} // namespace

CariHareketAkisi *cariHareketAkisiKur(Kapsayici &kapsayici, const QString &anahtar, QObject *ust,
                                      bool &acik) {
    auto *akis = new CariHareketAkisi(
        {}, {}, YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0}, ust);
    // With an empty path no file is attached. The file has to be set before bekleyeniGeriYukle
    // below, which looks for an open movement of an earlier dialog.
    if (auto dosya = kullanicininBekleyenYazmalari(kapsayici, QStringLiteral("cari"));
        !dosya->yol().isEmpty())
        akis->bekleyenDosyasiAyarla(std::move(dosya), anahtar);
    Kapsayici *k = &kapsayici;
    // A restored body is turned into a send the same way as a new one, so a resend after reopening
    // the dialog takes the same road.
    acik = akis->bekleyeniGeriYukle([k](const Json &govde) { return hareketGonderimi(k, govde); });
    return akis;
}

QString cariBelirsizNotu(const CariHareketAkisi &akis, const QString &yol) {
    return (akis.hata() ? akis.hata()->message() : CariHata::kurallar().belirsiz) + u'\n' + yol;
}

CariHata cariHareketHatasiAl(CariHareketAkisi &akis) {
    // Copied before the reset, since the error belongs to the flow and sifirla clears its state.
    const CariHata hata =
        akis.hata() ? *akis.hata()
                    : CariHata(QStringLiteral("Kaydedilemedi."), std::nullopt, ApiErrorKind::unknown);
    akis.sifirla();
    return hata;
}

QPushButton *cariTarihKutusu() {
    auto *kutu = new QPushButton;
    kutu->setObjectName(QStringLiteral("tarih"));
    kutu->setCursor(Qt::PointingHandCursor);
    kutu->setFont(dpxYazi(13));
    // Held (an open write), it greys as the kit's fields do.
    kutu->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; background: %3; border: 1px solid %1; "
                       "border-radius: 8px; padding: 6px 10px; color: %2; } "
                       "QPushButton:disabled { background: %4; color: %5; }")
            .arg(Tema::stilRengi(Tema::Palet::gri200), Tema::stilRengi(Tema::Palet::gri900),
                 Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri100),
                 Tema::stilRengi(Tema::Palet::gri400)));
    return kutu;
}

QCoro::Task<QVariant> cariTarihSec(QWidget *baglam, QDate secili, std::pair<QDate, QDate> aralik,
                                   QString baslik, QString ad) {
    DpxTarihSorusu soru;
    soru.baslangic = secili;
    soru.enAz = aralik.first;
    soru.enFazla = aralik.second;
    soru.yardim = std::move(baslik);
    soru.takvimAdi = QStringLiteral("takvim");
    soru.pencereAdi = std::move(ad);
    const std::optional<QDate> secilen = co_await dpxTarihSor(baglam, std::move(soru));
    // A calendar closed without a choice gives an invalid QVariant, so a caller tells it from a
    // chosen day with isValid.
    co_return secilen ? QVariant(*secilen) : QVariant();
}

void cariHataNotu(QVBoxLayout *yer, const QString &hata) {
    // Emptied before the check, so that an earlier error also goes when the new text is empty.
    dpxDuzeniBosalt(yer);
    if (hata.isEmpty())
        return;
    QWidget *kutu = cariNotKutusu(hata, CariNotTonu::hata);
    kutu->setObjectName(QStringLiteral("hataKutusu"));
    yer->addWidget(kutu);
}

CariHareketGovdesi::CariHareketGovdesi(Kapsayici &kapsayici, Ayar ayar, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), ayar_(std::move(ayar)), durum_(new DpxFormDurumu(this)) {
    // The save's busy state is the window's too: nothing closes it while a movement goes, and the
    // hold of an open one stays while its resend runs.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        // The window is null until pencereKur has run, and again once it is destroyed.
        if (pencere_)
            pencere_->mesgulAyarla(mesgul);
    });
}

CariHareketGovdesi::~CariHareketGovdesi() = default;

bool CariHareketGovdesi::akisKur(const QString &anahtar) {
    bool acik = false;
    akis_ = cariHareketAkisiKur(kapsayici_, anahtar, this, acik);
    return acik;
}

bool CariHareketGovdesi::mesgul() const {
    return durum_->mesgul();
}

bool CariHareketGovdesi::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

// The title and the first drawing come from virtual methods, so the frame is built after
// construction, when those calls reach the subclass. yenile runs last, with pencere_ already set.
DpxFormPenceresi *CariHareketGovdesi::pencereKur() {
    if (pencere_)
        return pencere_;
    auto *pencere = new DpxFormPenceresi({.baslik = baslik(),
                                          .govde = this,
                                          .enFazlaGenislik = qreal(ayar_.genislik),
                                          .birincilEtiket = ayar_.etiket,
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor"),
                                          .ctrlEnterKaydeder = true});
    pencere->setObjectName(ayar_.ad + QStringLiteral("-pencere"));
    if (auto *b = pencere->findChild<QWidget *>(QStringLiteral("birincil")))
        b->setObjectName(ayar_.ad + QStringLiteral("-kaydet"));
    if (auto *v = pencere->findChild<QWidget *>(QStringLiteral("vazgec")))
        v->setObjectName(ayar_.ad + QStringLiteral("-vazgec"));
    // Asked anew at each close attempt, so the answer follows what the form holds then.
    pencere->kirliIslevAyarla([this] { return kirli(); });
    connect(pencere, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
    pencere_ = pencere;
    yenile();
    return pencere_;
}

QWidget *CariHareketGovdesi::notlariCiz(QVBoxLayout *yer) {
    if (!bant_) {
        // A step may close the window: it runs after the click that asked for it.
        const QPointer<CariHareketGovdesi> ben(this);
        // Turns a member step into a click handler that queues it on the event loop. ben is
        // checked again when the step runs, as the body may be gone by then. The step's task is
        // dropped, which is fine for QCoro: it starts at once and runs on without a holder.
        const auto sonra = [ben](QCoro::Task<> (CariHareketGovdesi::*adim)()) {
            return [ben, adim] {
                QMetaObject::invokeMethod(
                    ben,
                    [ben, adim] {
                        if (ben)
                            (ben.data()->*adim)();
                    },
                    Qt::QueuedConnection);
            };
        };
        BelirsizBant::Ayar ayar;
        ayar.dugmeler = {{BelirsizBant::kKaydedildiSay, QStringLiteral("cari-kaydedilmis"),
                          sonra(&CariHareketGovdesi::kaydedildi)},
                         {BelirsizBant::kTekrarDene, QStringLiteral("cari-yeniden"),
                          sonra(&CariHareketGovdesi::ayniylaGonder), true, true}};
        bant_ = new BelirsizBant(std::move(ayar), this);
    }
    // The band stays one widget for the dialog's life (the editor's hold follows its showing);
    // only the error note is drawn anew.
    yer->removeWidget(bant_);
    const bool acik = belirsiz();
    // This empties yer, which is why the band was taken out first. While the outcome is open the
    // note gets an empty text, because the band shows hata_ itself.
    cariHataNotu(yer, acik ? QString() : hata_);
    yer->insertWidget(0, bant_);
    bant_->goster(acik ? hata_ : QString(), mesgul());
    return acik ? bant_ : nullptr;
}

QCoro::Task<> CariHareketGovdesi::ayniylaGonder() {
    // Tested when the queued step runs, not when the button was clicked, since the state may have
    // changed in between.
    if (mesgul() || !belirsiz())
        co_return;
    // No body means a repeat: gonder then calls tekrarDene instead of starting a new movement.
    co_await gonder(std::nullopt);
}

QCoro::Task<> CariHareketGovdesi::kaydedildi() {
    if (mesgul() || !belirsiz())
        co_return;
    QPointer<CariHareketGovdesi> ben = this;
    // The body can be destroyed during the wait, so it is looked at again before any member is
    // touched.
    QPointer<CariHareketAkisi> akis(akis_);
    co_await akis->kaydedildiSay();
    if (!ben)
        co_return;
    // No server answer exists here, so the result is made by hand with only the configured
    // message.
    HareketSonucu sonuc;
    sonuc.mesaj = ayar_.kaydedilmisMesaj;
    basarili(std::move(sonuc));
}

void CariHareketGovdesi::basarili(std::optional<HareketSonucu> sonuc) {
    cariTazele(kapsayici_);
    sonuc_ = std::move(sonuc);
    // Filled before the close, because the close ends the wait in ac, which reads the box next.
    if (sonucKutusu_)
        *sonucKutusu_ = sonuc_;
    if (pencere_) {
        pencere_->bitir(true);
    } else {
        dpxDiyalogKapat(this, true);
    }
}

QCoro::Task<> CariHareketGovdesi::gonder(std::optional<Json> govde) {
    QPointer<CariHareketGovdesi> ben = this;
    QPointer<CariHareketAkisi> akis(akis_);
    Kapsayici *kapsayici = &kapsayici_;
    // Run by the save below, not here. It captures its own copy of govde, as the choice between a
    // new send and a repeat is made inside.
    HareketKaydi::Yazma yazma = [this, akis, kapsayici,
                                 govde]() -> QCoro::Task<std::optional<HareketSonucu>> {
        // Busy now: the note goes, and for a resend the band, the window's hold staying while it
        // runs.
        hata_.clear();
        yenile();
        if (!govde)
            return akis->tekrarDene();
        // The body goes to the flow twice: inside the send, and as plain data from which the flow
        // can rebuild it later.
        CariHareketAkisi::Gonderim g = hareketGonderimi(kapsayici, *govde);
        return akis->yaz(*govde, std::move(g));
    };
    // An open movement stays open until the user settles it on the band the body draws; a
    // refusal goes to the note.
    HareketKaydi::Ayar ayar{
        .akis = akis_, .hemenOku = false, .reddet = [](const QString &, const std::optional<CariHata> &) {
        }};
    // The empty reddet handler leaves refusals to the code after the wait, which looks at the
    // flow's stage first.
    QCoro::Task<HareketKaydi::Sonuc> kayit = HareketKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const HareketKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || !akis || s.gonderilmedi)
        co_return;
    if (!s.durumHatasi.isEmpty()) {
        // Refused before anything went out (another write is open).
        hata_ = s.durumHatasi;
        yenile();
        co_return;
    }
    if (s.sonuc) {
        if (isVisible())
            basarili(s.sonuc);
        co_return;
    }
    // The flow is not reset here: its open stage is what keeps the band up and lets ayniylaGonder
    // and kaydedildi pass their checks.
    if (akis->asama() == YazmaAsamasi::belirsiz) {
        hata_ = cariBelirsizNotu(*akis, ayar_.yol);
        acikKaldi();
    } else {
        // The flow's refusal, or what went wrong before it could send, in the module's words.
        const CariHata hata = s.hata ? *s.hata : cariHareketHatasiAl(*akis);
        // Needed when s.hata was taken, since only cariHareketHatasiAl resets the flow itself. It
        // comes before reddedildi, so the subclass finds the flow ready for a new movement.
        akis->sifirla();
        hata_ = hata.message();
        reddedildi(hata);
    }
    // Drawn after the hooks, so that what a subclass changes in them shows too.
    yenile();
}

QCoro::Task<bool> CariHareketGovdesi::ac(QWidget *baglam, CariHareketGovdesi *govde, QString uyariBasligi,
                                         QString tamam) {
    QPointer<QWidget> acan = baglam;
    // The body goes with the box when it closes: its result is kept here.
    auto cikti = std::make_shared<std::optional<HareketSonucu>>();
    govde->sonucKutusuAyarla(cikti);
    DpxFormPenceresi *pencere = govde->pencereKur();
    co_await formPenceresiAc(baglam, pencere);
    // The box stays empty unless basarili ran, so a dialog closed by hand gives false.
    if (!*cikti)
        co_return false;
    if (acan && acan->isVisible()) {
        HareketSonucu sonuc = **cikti;
        co_await cariSonucuBildir(acan, std::move(sonuc), std::move(uyariBasligi), std::move(tamam));
    }
    // Still true when the opener is gone or hidden: only the message is left out, the movement was
    // saved.
    co_return true;
}

} // namespace tarvix
