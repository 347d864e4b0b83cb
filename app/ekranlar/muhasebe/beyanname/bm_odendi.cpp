/*
 * Lets the user mark one declaration as paid, and optionally books the payment as an outflow from
 * a till or bank account. The accounts come ready from the caller or from a watched query; either
 * way they pass through hesaplarGeldi into ciz, which rebuilds the account section and the error
 * line from the members. kaydet checks the input, hands a copy of the payment to the writer
 * yazici_ through the form saver, and sorts the outcome: saved closes the window, while unclear or
 * refused keeps it open with a message in hata_. Code that changes isle_, hesap_ or hata_ has to
 * run ciz afterwards, or the screen keeps the old state.
 */
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/muhasebe/beyanname/bm_odeme_yazma.h"
#include "app/ekranlar/muhasebe/beyanname/bm_pencereler.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_pencere.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

// The cast holds because pencereAyarla is the one place that sets pencere_, and it takes a
// DpxFormPenceresi. The QPointer turns null when the frame is destroyed, so callers test pencere_
// first.
DpxFormPenceresi *MhOdendiPenceresi::pencere() const {
    return static_cast<DpxFormPenceresi *>(pencere_.data());
}

// The frame keeps the function and may ask it after this widget is gone, hence the QPointer in the
// capture; a destroyed form counts as unchanged.
void MhOdendiPenceresi::pencereAyarla(DpxFormPenceresi *p) {
    pencere_ = p;
    p->kirliIslevAyarla([ben = QPointer(this)] { return ben && ben->kirli(); });
}

// The account choice is not compared on its own: its picker is drawn only while isle_ is on, and
// isle_ alone already counts as a change.
bool MhOdendiPenceresi::kirli() const {
    return odemeTarihi_ != ilkTarih_ || tutar_->metin() != ilkTutar_ || isle_ ||
           (belge_ && !belge_->metin().isEmpty());
}

namespace {

// Plain text is forced because titles and messages from the server pass through here; with
// QLabel's automatic format, text that looks like markup would be rendered as such.
QLabel *duzEtiket(const QString &metin, const QString &stil = {}) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (!stil.isEmpty())
        l->setStyleSheet(stil);
    return l;
}

using OdemeKaydi = FormKaydi<MhIslemSonucu, RpHata>;

} // namespace

MhOdendiPenceresi::MhOdendiPenceresi(Kapsayici &oturum, MhBeyanname kayit, bool hesabaIsle,
                                     std::optional<QList<MhHesap>> hesaplar, const QDate &bugun, QWidget *ust)
    : QWidget(ust), oturum_(oturum), k_(std::move(kayit)), hak_(hesabaIsle), odemeTarihi_(bugun),
      ilkTarih_(bugun), yazici_(new MhOdemeYazici(oturum, k_.id, this)), durum_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("mhOdendiPenceresi"));
    auto *d = dpxDikeyDuzen(this, 12);
    auto *baslik = duzEtiket(k_.baslik.isEmpty() ? QStringLiteral("Beyanname") : k_.baslik,
                             QStringLiteral("font-weight:600"));
    d->addWidget(baslik);
    d->addWidget(
        duzEtiket(QStringLiteral("Son ödeme: %1 · %2").arg(crTarih(k_.sonOdemeTarihi), mhTurEtiketi(k_.tur)),
                  QStringLiteral("color:%1").arg(Tema::stilRengi(Tema::Palet::gri500))));

    // The range runs from 1 January five years back up to today: opened on 10 March 2025 it allows
    // 1 January 2020 to 10 March 2025. A payment date in the future cannot be picked.
    auto *tarih = new FinTarihKutusu({.tarih = odemeTarihi_,
                                      .sec = [this](const QDate &g) { odemeTarihi_ = g; },
                                      .baslik = QStringLiteral("Ödeme tarihi"),
                                      .aralik = std::pair{QDate(bugun.year() - 5, 1, 1), bugun}});
    tarih->setObjectName(QStringLiteral("mhOdemeTarihi"));
    tutar_ = new DpxGirdi({.metin = k_.tutar ? crSayiGirdisi(*k_.tutar) : QString(),
                           .ipucu = QStringLiteral("0,00"),
                           .sayisal = true});
    tutar_->setObjectName(QStringLiteral("mhOdemeTutari"));
    // Read back from the field and not from k_.tutar, so kirli compares text with text and an
    // untouched window counts as unchanged however the field holds its content.
    ilkTutar_ = tutar_->metin();
    auto *iki = new QGridLayout;
    iki->setHorizontalSpacing(12);
    iki->addWidget(new DpxAlan(QStringLiteral("Ödeme tarihi"), true, tarih), 0, 0);
    auto *tutarAlani = new DpxAlan(QStringLiteral("Tutar (₺)"), false, tutar_);
    dpxSayiSatiriKoy(tutarAlani, tutar_, mhTutarKurali());
    iki->addWidget(tutarAlani, 0, 1);
    iki->setColumnStretch(0, 1);
    iki->setColumnStretch(1, 1);
    d->addLayout(iki);

    // This holder and the error label below must exist before any call of hesaplarGeldi, as that
    // runs ciz, which uses both.
    hesapYeri_ = new QWidget;
    dpxDikeyDuzen(hesapYeri_, 10);
    d->addWidget(hesapYeri_);
    hataEtiketi_ = duzEtiket({}, QStringLiteral("color:%1;background:%2;border-radius:8px;padding:8px")
                                     .arg(Tema::stilRengi(Tema::Palet::kirmizi700))
                                     .arg(Tema::stilRengi(Tema::Palet::kirmizi50)));
    hataEtiketi_->setObjectName(QStringLiteral("mhOdemeHatasi"));
    hataEtiketi_->hide();
    d->addWidget(hataEtiketi_);

    // A list given by the caller is taken as it is and starts no query. Without a list the query
    // runs only for a user with the right; the others get an empty list, which makes ciz show the
    // note that no till or bank movement is created.
    if (hesaplar) {
        hesaplarGeldi(*hesaplar, false);
    } else if (hak_) {
        // Read anew each time the window opens.
        auto izleme =
            std::make_shared<MhOdemeHesaplariSaglayici::Izleme>(mhOdemeHesaplariProvider(oturum).izle(0));
        // Keeps the watch alive as long as the window. The member is a shared_ptr<void>, so the
        // header needs no provider type.
        izleme_ = izleme;
        const auto guncelle = [this, izleme] {
            const auto &s = izleme->durum();
            // Counts as loading only while there is no value yet, so a reload with an older value
            // at hand keeps the account section on screen. A read that ends without a value gives
            // an empty list, and the note appears in place of the loading line.
            hesaplarGeldi(s.deger.value_or(QList<MhHesap>{}), s.yukleniyor && !s.deger);
        };
        connect(&izleme->sinyal(), &SaglayiciSinyali::degisti, this, guncelle);
        // The signal tells of later changes only; this first call draws the state the watch
        // already has.
        guncelle();
    } else {
        hesaplarGeldi({}, false);
    }
    // The save's busy state keeps the window open.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        // The connection is made before pencereAyarla has run, and the form can also sit in a
        // plain dialog, so the frame may be null here.
        if (pencere_)
            pencere()->mesgulAyarla(mesgul);
    });
    // The branches above have already drawn with an empty hata_, so the message of the open
    // payment needs a second ciz to show.
    if (yazici_->oncekiOturumdan()) {
        hata_ = yazici_->hataMetni();
        ciz();
        // An open payment of an earlier window: the list tells whether it was stored.
        yazici_->akis().durumuSor();
    }
}

MhOdendiPenceresi::~MhOdendiPenceresi() = default;

// Both are needed: a list passed in for a user without the right still shows no account section.
bool MhOdendiPenceresi::hesapBolumu() const {
    return hak_ && !hesaplar_.isEmpty();
}

// May run many times, once for each change of the watched query. The default account is set only
// while none is chosen, so a later list does not replace the user's choice.
void MhOdendiPenceresi::hesaplarGeldi(QList<MhHesap> hesaplar, bool yukleniyor) {
    hesaplar_ = std::move(hesaplar);
    hesaplarYukleniyor_ = yukleniyor;
    if (hesapBolumu() && !hesap_)
        hesap_ = mhVarsayilanHesap(hesaplar_);
    ciz();
}

void MhOdendiPenceresi::ciz() {
    QLayout *l = hesapYeri_->layout();
    // The text is saved before the old field goes, and put into the new one below; otherwise each
    // redraw would empty what the user typed. The pointer is cleared at once so that kirli and
    // kaydet cannot reach a field waiting for deletion.
    const QString belge = belge_ ? belge_->metin() : QString();
    belge_ = nullptr;
    // A redraw can start inside the switch's own callback, through hesabaIsleAyarla, so widgets
    // are deleted later and not under their running call. The layout item does not own its widget
    // and is deleted separately.
    while (QLayoutItem *o = l->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    if (hesapBolumu()) {
        auto *satir = new QWidget;
        auto *sd = dpxYatayDuzen(satir);
        auto *anahtar = new DpxAnahtar(isle_, [this](bool a) { hesabaIsleAyarla(a); });
        anahtar->setObjectName(QStringLiteral("mhHesabaIsle"));
        anahtar->setKilitli(durum_->mesgul());
        sd->addWidget(anahtar);
        sd->addWidget(duzEtiket(QStringLiteral("Kasa/banka hesabından çıkış olarak işle")), 1);
        l->addWidget(satir);
        if (isle_) {
            auto *secici = new QComboBox;
            secici->setObjectName(QStringLiteral("mhHesap"));
            for (const MhHesap &h : hesaplar_)
                secici->addItem(
                    h.bakiye ? h.etiket() + QStringLiteral(" · ") + crPara(*h.bakiye) : h.etiket(), h.id);
            secici->setCurrentIndex(hesap_ ? std::max(0, secici->findData(*hesap_)) : 0);
            // Connected after the items and the index are set: adding the first item to an empty
            // QComboBox already changes the index, and the handler would then overwrite hesap_
            // with the first account.
            connect(secici, &QComboBox::currentIndexChanged, this,
                    [this, secici] { hesap_ = secici->currentData().toLongLong(); });
            l->addWidget(new DpxAlan(QStringLiteral("Hesap"), true, secici,
                                     QStringLiteral("Ödeme bu hesaptan çıkış hareketi olarak kaydedilir.")));
            belge_ = new DpxGirdi({.metin = belge, .ipucu = QStringLiteral("İsteğe bağlı")});
            belge_->setObjectName(QStringLiteral("mhBelgeNo"));
            l->addWidget(new DpxAlan(QStringLiteral("Belge / dekont no"), false, belge_));
        }
    } else if (hesaplarYukleniyor_) {
        l->addWidget(duzEtiket(QStringLiteral("Hesaplar yükleniyor…"),
                               QStringLiteral("color:%1").arg(Tema::stilRengi(Tema::Palet::gri400))));
    } else {
        l->addWidget(duzEtiket(
            QStringLiteral("Ödeme yalnız beyanname kaydında işaretlenir; kasa/banka hareketi oluşturulmaz."),
            QStringLiteral("color:%1").arg(Tema::stilRengi(Tema::Palet::gri500))));
    }
    // The label follows hata_ alone: setting it and calling ciz shows the message, clearing it and
    // calling ciz hides the label.
    hataEtiketi_->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
}

void MhOdendiPenceresi::tutarYaz(const QString &metin) {
    tutar_->setMetin(metin);
}

void MhOdendiPenceresi::hesabaIsleAyarla(bool acik) {
    // The choice stays fixed while a payment is being sent, also when the call comes from code and
    // not from the switch.
    if (durum_->mesgul())
        return;
    // Switching on has no effect while the account section is not shown.
    isle_ = acik && hesapBolumu();
    ciz();
}

void MhOdendiPenceresi::hesapSec(qint64 id) {
    hesap_ = id;
    ciz();
}

// Gives true only when the payment counts as saved and the window has been told to close; each
// false leaves it open for another try.
QCoro::Task<bool> MhOdendiPenceresi::kaydet() {
    if (durum_->mesgul())
        co_return false;
    // The window can be destroyed while the send is awaited, so ben is tested before any member is
    // touched again.
    QPointer<MhOdendiPenceresi> ben(this);
    const MhOdemeDenetimi d = mhOdemeDenetle(tutar_->metin(), isle_, hesap_, hesaplar_);
    if (!d.hata.isEmpty()) {
        hata_ = d.hata;
        ciz();
        co_return false;
    }
    hata_.clear();
    // With the switch off, the account and document number stay out even if an account is still
    // remembered: hesap_ = 7 and isle_ false give no hesapId, and the request body then has no
    // hesap_id.
    MhOdeme o{.belgeNo = isle_ && belge_ ? belge_->metin() : QString(),
              .hesapId = isle_ ? hesap_ : std::nullopt,
              .odemeTarihi = odemeTarihi_,
              .tutar = d.tutar};
    ciz();
    MhOdemeYazici *yazici = yazici_;
    // The payment is captured by value, so edits made in the fields during the send do not change
    // what goes out.
    OdemeKaydi::Yazma yazma = [yazici, o] {
        return yazici->yaz(o);
    };
    // An open payment is read back by the next press (a changed one first settles it); the
    // window draws the outcome on its own line.
    OdemeKaydi::Ayar ayar{.akis = &yazici_->akis(),
                          .hemenOku = false,
                          .reddet = [](const QString &, const std::optional<RpHata> &) {
                          }};
    QCoro::Task<OdemeKaydi::Sonuc> kayit = OdemeKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const OdemeKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return false;
    if (!s.durumHatasi.isEmpty()) {
        // Another payment of this declaration was open: this one waits until that is settled.
        hata_ =
            QStringLiteral("Önceki ödeme denemesinin sonucu belli değil; aynı bilgilerle yeniden gönderin "
                           "ya da listeden kontrol edin.");
        ciz();
        co_return false;
    }
    switch (yazici_->bitir(s.sonuc)) {
    case MhOdemeYazici::Sonuc::kaydedildi: {
        // degismedi means the declaration was already marked paid. That also counts as success and
        // closes the window; only the notice differs, telling that no second till or bank entry
        // was made.
        const std::optional<MhIslemSonucu> &r = yazici_->sonuc();
        if (r && r->degismedi)
            dpxBildirim(window(), QStringLiteral("Zaten ödendi olarak işaretliydi"),
                        {.alt = QStringLiteral("İkinci kasa/banka kaydı açılmadı.")});
        else
            dpxBildirim(window(), r ? r->mesaj : QStringLiteral("Beyanname ödendi olarak işaretlendi."),
                        {.alt = k_.baslik});
        if (pencere_)
            pencere()->bitir(true);
        else
            dpxDiyalogKapat(this, true);
        co_return true;
    }
    // The window stays open with its content, so that pressing again with the same details can
    // repeat the same payment instead of starting another.
    case MhOdemeYazici::Sonuc::belirsiz:
        hata_ = s.bantMetni;
        break;
    case MhOdemeYazici::Sonuc::reddedildi: {
        // There is one error line for the whole window, so the field names are dropped and the
        // messages are joined, one per row. Without field messages the error's general text is
        // shown.
        QStringList satirlar;
        if (s.hata) {
            for (const auto &[a, m] : s.hata->hatalar())
                satirlar << m;
            hata_ = satirlar.isEmpty() ? s.hata->message() : satirlar.join(u'\n');
        } else {
            hata_ = QStringLiteral("Kaydedilemedi.");
        }
        break;
    }
    }
    ciz();
    co_return false;
}

QCoro::Task<bool> mhOdendiPenceresi(QWidget *baglam, Kapsayici &oturum, MhBeyanname kayit, bool hesabaIsle,
                                    std::optional<QList<MhHesap>> hesaplar) {
    auto *w = new MhOdendiPenceresi(oturum, std::move(kayit), hesabaIsle, std::move(hesaplar), rpBugun());
    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Ödendi olarak işaretle"),
                                    .govde = w,
                                    .enFazlaGenislik = 460,
                                    .birincilEtiket = QStringLiteral("Ödendi")});
    // Must come before the window opens, so that the busy state and the question about unsaved
    // input reach the frame from the start.
    w->pencereAyarla(p);
    QPointer<MhOdendiPenceresi> g(w);
    // The task returned by kaydet is not awaited here: it runs on by itself, and its success
    // arrives through the frame's result, which ends the wait below.
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, w, [g] {
        if (g)
            g->kaydet();
    });
    // Nothing closes it while the payment is sent (the frame's busy state follows the writer).
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, p);
    const QVariant v = co_await std::move(ac);
    co_return v.toBool();
}

} // namespace tarvix
