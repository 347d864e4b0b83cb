/*
 * Asks what to do with the backlog of unprinted orders and carries out the answer.
 * birikmisOnayPenceresi takes one snapshot of the service's state, shows the box built from it and
 * waits; each button closes the box with its BirikmisKarar as an int, which uygula then turns into
 * a call on the service. The widget itself never touches the service. Both the parent widget and
 * the service may go away during a wait, so they are held in QPointers and checked again after it.
 */
#include "app/ekranlar/kargo/birikmis_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/yazdirma/oto/baski_hata_metni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// One flag for the whole process: it stops a second box from opening and is what
// birikmisPenceresiAcik reports.
bool acik = false;

// Clears the open flag however the box ends.
struct AcikBayragi {
    AcikBayragi() { acik = true; }
    ~AcikBayragi() { acik = false; }
    // A copy would clear the flag when it was destroyed, while the box was still open.
    AcikBayragi(const AcikBayragi &) = delete;
    AcikBayragi &operator=(const AcikBayragi &) = delete;
};

bool gosteriliyor(const QPointer<QWidget> &w) {
    return w && w->isVisible();
}

// The pointers are taken by value so that they live in the coroutine's frame across its waits. The
// caller has just checked both, and the print and later branches use them before anything is
// awaited.
QCoro::Task<> uygula(QPointer<QWidget> baglam, QPointer<OtoBaskiBaglantisi> hizmet, BirikmisKarar karar,
                     qint64 toplam) {
    if (karar == BirikmisKarar::yazdir) {
        hizmet->birikmisiYazdir();
        // toplam is the whole backlog, which can be larger than the number of rows the box listed.
        dpxBildirim(baglam, QString::number(toplam) + QStringLiteral(" etiket yazdırma sırasına alındı"));
        co_return;
    }
    if (karar == BirikmisKarar::sonra) {
        hizmet->sonraSor();
        co_return;
    }
    // Skipping gets a second question, since it takes the orders out of automatic printing.
    DpxOnayAyari soru{.metin = QStringLiteral("Bu siparişlerin etiketi otomatik basılmaz."),
                      .maddeler = {QStringLiteral(
                          "Kargo Etiketi > Geçmiş bölümünde \"Tekrar dene\" ile geri alabilirsiniz.")},
                      .tehlike = true};
    const QString soruBasligi = QString::number(toplam) + QStringLiteral(" siparişin etiketi atlansın mı?");
    const bool evet = co_await dpxOnay(baglam, soruBasligi, QStringLiteral("Atla"), soru);
    // The question may have been open for long, so the widget and the service are checked again
    // before either is used.
    if (!gosteriliyor(baglam) || !hizmet)
        co_return;
    // Declining the question counts as "Sonra sor", so the backlog is put off and not skipped.
    if (!evet) {
        hizmet->sonraSor();
        co_return;
    }
    // C++ does not allow co_await inside a catch block, so the handler only stores the text and
    // the error box is awaited after it.
    QString hata;
    try {
        const qint64 n = co_await hizmet->birikmisiAtla();
        // The skip is already done here; a hidden or destroyed parent only costs the notice. The
        // number shown is the one the call returned, not toplam.
        if (gosteriliyor(baglam))
            dpxBildirim(baglam, QString::number(n) + QStringLiteral(" sipariş atlandı"));
        co_return;
    } catch (...) {
        // The backlog keeps waiting for a decision: an uncertain skip is sent again as the same
        // list the next time, which the server takes once per order.
        hata = baskiHataMetni(std::current_exception());
    }
    if (gosteriliyor(baglam))
        co_await dpxHata(baglam, QStringLiteral("Siparişler atlanamadı"), hata);
}

} // namespace

BirikmisPenceresi::BirikmisPenceresi(QList<BekleyenSiparis> birikmis, qint64 toplam, bool basabilir,
                                     QString yazici, QWidget *ust)
    : QWidget(ust), satirSayisi_(int(birikmis.size())) {
    setObjectName(QStringLiteral("birikmisPenceresi"));
    setMaximumWidth(640);
    setMinimumWidth(560);
    auto *d = dpxDikeyDuzen(this, 12, {20, 18, 20, 16});

    const qint64 listelenen = birikmis.size();
    // The total is named separately only when the list is cut short: 200 rows of 350 read "350
    // basılmamış eski sipariş (ilk 200 listeleniyor)", while 12 of 12 give just the count.
    baslik_ =
        listelenen < toplam
            ? QStringLiteral("%1 basılmamış eski sipariş (ilk %2 listeleniyor)").arg(toplam).arg(listelenen)
            : QStringLiteral("%1 basılmamış eski sipariş").arg(listelenen);
    auto *ustSatir = new QHBoxLayout;
    ustSatir->setSpacing(12);
    auto *simge = new QLabel(ikon(0xf071), this);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 18));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber600)));
    ustSatir->addWidget(simge, 0, Qt::AlignTop);
    auto *basliklar = new QVBoxLayout;
    basliklar->setSpacing(2);
    basliklar->addWidget(dpxPikselEtiketi(baslik_, 16, QFont::DemiBold, Tema::Palet::gri900, this));
    auto *alt = dpxPikselEtiketi(
        QStringLiteral("Otomatik yazdırma açılmadan önce gelen, etiketi henüz basılmamış siparişler."), 13,
        QFont::Normal, Tema::Palet::gri500, this);
    alt->setWordWrap(true);
    basliklar->addWidget(alt);
    ustSatir->addLayout(basliklar, 1);
    d->addLayout(ustSatir);

    auto *tablo = new DpxTablo(
        {DpxSutun::sabit(QStringLiteral("Kanal"), 118), DpxSutun::esnek(QStringLiteral("Sipariş No"), 2),
         DpxSutun::sabit(QStringLiteral("Tarih"), 124), DpxSutun::esnek(QStringLiteral("Alıcı"), 2)},
        0, this);
    QList<DpxSatir> satirlar;
    for (const BekleyenSiparis &s : birikmis)
        satirlar << DpxSatir{s.kanalAdi, DpxHucre::metin(s.siparisNo, {.agirlik = QFont::DemiBold}),
                             bsTarihSaat(s.tarih), s.alici.isEmpty() ? QStringLiteral("—") : s.alici};
    tablo->satirlariAyarla(satirlar);
    tablo->kendiKaydirirAyarla(true);
    // Short lists keep their own height and long ones scroll: a 90 px table is held between 90 and
    // 92, a 900 px one between 160 and 340.
    tablo->setMinimumHeight(std::min(tablo->toplamYukseklik(), 160));
    tablo->setMaximumHeight(std::min(tablo->toplamYukseklik() + 2, 340));
    d->addWidget(tablo, 1);

    // The text has to agree with the buttons enabled below: without the permission only "Sonra
    // sor" can be chosen. An empty printer name falls back to a general wording.
    altMetin_ =
        basabilir
            ? QStringLiteral("Hepsini yazdır: etiketler ") +
                  (yazici.isEmpty() ? QStringLiteral("seçili yazıcıya")
                                    : QLatin1Char('"') + yazici + QStringLiteral("\" yazıcısına")) +
                  QStringLiteral(" sırayla gönderilir (kâğıt harcar). Atla: bu siparişler otomatik basılmaz.")
            : QStringLiteral("Etiket basma yetkiniz olmadığı için yalnız \"Sonra sor\" seçilebilir.");
    auto *altYazi = dpxPikselEtiketi(altMetin_, 12, QFont::Normal, Tema::Palet::gri600, this);
    altYazi->setWordWrap(true);
    d->addWidget(altYazi);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addStretch(1);
    // The outer lambda fixes the decision and returns the click handler. The cast to int matters,
    // because the opener accepts no other result type as a decision.
    const auto kapat = [this](BirikmisKarar k) {
        return [this, k] {
            dpxDiyalogKapat(this, int(k));
        };
    };
    sonra_ =
        new DpxDugme({.etiket = QStringLiteral("Sonra sor"), .eylem = kapat(BirikmisKarar::sonra)}, this);
    atla_ = new DpxDugme({.etiket = QStringLiteral("Atla"), .eylem = kapat(BirikmisKarar::atla)}, this);
    yazdir_ = new DpxDugme(
        {.etiket = QStringLiteral("Hepsini yazdır"), .birincil = true, .eylem = kapat(BirikmisKarar::yazdir)},
        this);
    atla_->setEnabled(basabilir);
    yazdir_->setEnabled(basabilir);
    dugmeler->addWidget(sonra_);
    dugmeler->addWidget(atla_);
    dugmeler->addWidget(yazdir_);
    d->addLayout(dugmeler);
}

DpxDugme *BirikmisPenceresi::dugme(BirikmisKarar karar) const {
    switch (karar) {
    case BirikmisKarar::yazdir:
        return yazdir_;
    case BirikmisKarar::atla:
        return atla_;
    case BirikmisKarar::sonra:
        return sonra_;
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new decision is left out.
    return nullptr;
}

// The box draws its own white rounded background.
void BirikmisPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(Tema::Palet::beyaz));
    p.drawRoundedRect(rect(), 14, 14);
}

bool birikmisPenceresiAcik() {
    return acik;
}

QCoro::Task<> birikmisOnayPenceresi(QWidget *baglamHam, OtoBaskiBaglantisi &hizmetRef) {
    if (acik)
        co_return;
    QPointer<QWidget> baglam(baglamHam);
    QPointer<OtoBaskiBaglantisi> hizmet(&hizmetRef);
    // Everything the box shows comes from this one snapshot, so its title, rows and the later
    // notice agree even if the service's state moves on meanwhile.
    const OtomatikBaskiDurumu d = hizmet->durum();
    if (d.birikmis.isEmpty() || !d.yazdirabilir || !baglam)
        co_return;
    const qint64 toplam = d.birikmisSayisi();
    std::optional<BirikmisKarar> karar;
    {
        // The flag is held only for this scope, so it is already cleared while uygula shows its
        // question or an error.
        AcikBayragi bayrak;
        auto *kutu = new BirikmisPenceresi(d.birikmis, toplam, d.duzenleyebilir, d.yazici);
        DpxDiyalogAyari ayar;
        // A stray click outside must not dismiss the question.
        ayar.disariTiklaKapatir = false;
        const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, ayar);
        // Closing without a button leaves no int in the result, so karar stays empty and is
        // treated as "Sonra sor" below.
        if (sonuc.typeId() == QMetaType::Int)
            karar = BirikmisKarar(sonuc.toInt());
    }
    if (!gosteriliyor(baglam) || !hizmet)
        co_return;
    co_await uygula(baglam, hizmet, karar.value_or(BirikmisKarar::sonra), toplam);
}

} // namespace tarvix
