/*
 * Shows the window that permanently deletes one account, and runs the deletion. cariKaliciSil()
 * creates the window, starts yukle() and waits for the dialog; yukle() fetches what blocks the
 * deletion, and sil() asks once more before sending it. Both change the shared state
 * (yuklemeHatasi_, engeller_, silHatasi_, siliniyor_) and call ciz(), which rebuilds the content
 * from it. The window can be destroyed during a wait, so both check a QPointer before touching a
 * member again. The lists are refreshed only after a deletion that succeeded.
 */
#include "app/ekranlar/cari/cari_kalici_sil_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_pencere_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Widgets go with deleteLater() because ciz() can run inside the click of a button it is removing:
// "Tekrar dene" calls yukle(), which redraws at once. A nested layout is emptied first, since
// deleting it alone would leave its buttons behind as children of the window. The item taken by
// takeAt() belongs to this function and is deleted here.
void temizle(QLayout *duzen) {
    while (QLayoutItem *oge = duzen->takeAt(0)) {
        if (QWidget *w = oge->widget())
            w->deleteLater();
        else if (QLayout *alt = oge->layout())
            temizle(alt);
        delete oge;
    }
}

QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk) {
    auto *e = dpxDuzEtiket(metin);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

QWidget *engelKutusu(const SilmeEngelleri &e) {
    auto *kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("cari-kalici-sil-engeller"));
    kutu->setStyleSheet(
        QStringLiteral(
            "QFrame#cari-kalici-sil-engeller { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::amber50), Tema::stilRengi(Tema::Palet::amber200)));
    auto *dizi = dpxDikeyDuzen(kutu, 6, {14, 12, 14, 12});
    dizi->addWidget(yazi(QStringLiteral("Bu cari kalıcı olarak silinemez; bağlı kayıtları var:"), 13,
                         QFont::Bold, Tema::Palet::amber700));
    for (const QString &satir : CariKaliciSilPenceresi::engelSatirlari(e)) {
        QLabel *m = yazi(QStringLiteral("• ") + satir, 13, QFont::Normal, Tema::Palet::gri800);
        m->setObjectName(QStringLiteral("engel"));
        m->setProperty("satir", satir);
        dizi->addWidget(m);
    }
    dizi->addWidget(
        yazi(QStringLiteral("Mali kayıtlar korunur: bağlı kaydı olan cari yalnız pasif tutulabilir."), 12,
             QFont::Normal, Tema::Palet::gri600));
    return kutu;
}

} // namespace

// Starts with the lines of maddeler() and adds each reason not already there: ["A"] with nedenler
// ["A", "B"] gives ["A", "B"]. The closing text covers an answer that refuses the deletion without
// saying why, so the list is never empty.
QStringList CariKaliciSilPenceresi::engelSatirlari(const SilmeEngelleri &e) {
    QStringList satirlar = e.maddeler();
    for (const QString &neden : e.nedenler)
        if (!satirlar.contains(neden))
            satirlar.append(neden);
    if (satirlar.isEmpty())
        satirlar.append(QStringLiteral("Sunucu silmeye izin vermedi."));
    return satirlar;
}

CariKaliciSilPenceresi::CariKaliciSilPenceresi(Kapsayici &kapsayici, QString ad, qint64 id, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), tazeleme_(&cariTazelemeProvider(kapsayici)), ad_(std::move(ad)),
      id_(id) {
    setObjectName(QStringLiteral("cari-kalici-sil-pencere"));
    // paintEvent() draws the background itself, and the corners outside its rounded rectangle must
    // stay unfilled.
    setAttribute(Qt::WA_NoSystemBackground);
    setMaximumWidth(460);
    setMinimumWidth(420);
    auto *dizi = dpxDikeyDuzen(this, 12, {24, 24, 24, 20});
    auto *daire = new QWidget(this);
    daire->setFixedSize(52, 52);
    daire->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 26px;").arg(Tema::stilRengi(Tema::Palet::kirmizi50)));
    auto *daireDizi = dpxDikeyDuzen(daire);
    daireDizi->addWidget(new IkonEtiketi(Ikon{0xf1f8}, 22, QColor::fromRgba(Tema::Palet::kirmizi600), daire),
                         0, Qt::AlignCenter);
    dizi->addWidget(daire, 0, Qt::AlignHCenter);
    QLabel *baslik =
        yazi(QStringLiteral("Cari kalıcı olarak silinsin mi?"), 16, QFont::Bold, Tema::Palet::gri900);
    baslik->setAlignment(Qt::AlignCenter);
    dizi->addWidget(baslik);
    QLabel *adEtiketi = yazi(ad_, 13, QFont::Normal, Tema::Palet::gri500);
    adEtiketi->setAlignment(Qt::AlignCenter);
    dizi->addWidget(adEtiketi);
    icerik_ = new QVBoxLayout;
    icerik_->setSpacing(12);
    dizi->addLayout(icerik_);
    // Nothing is loaded yet, so this draws the "Kontrol ediliyor…" state. icerik_ has to exist
    // before it.
    ciz();
}

// False while loading and after a failed load, since engeller_ is empty in both. All the
// conditions are needed: the server's own flag does not override a listed blocker or an active
// account.
bool CariKaliciSilPenceresi::silinebilir() const {
    return engeller_ && engeller_->pasif && engeller_->silinebilir && !engeller_->engelVar();
}

// The branches go from no data to full permission: load error, loading, blockers, active account,
// refusal without a listed blocker, and last the final warning. The delete button depends on
// silinebilir(), which is true exactly when that last branch is reached.
void CariKaliciSilPenceresi::ciz() {
    temizle(icerik_);
    if (yuklemeHatasi_) {
        icerik_->addWidget(cariNotKutusu(cariHataMetni(yuklemeHatasi_), CariNotTonu::hata));
    } else if (!engeller_) {
        QLabel *y = yazi(QStringLiteral("Kontrol ediliyor…"), 13, QFont::Normal, Tema::Palet::gri500);
        y->setObjectName(QStringLiteral("yukleniyor"));
        y->setAlignment(Qt::AlignCenter);
        icerik_->addWidget(y);
    } else if (engeller_->engelVar()) {
        // Blockers before the passive-account note: a refused deletion's 409 lists them without
        // always saying "pasif", and an account with linked records can only stay passive anyway.
        icerik_->addWidget(engelKutusu(*engeller_));
    } else if (!engeller_->pasif) {
        icerik_->addWidget(cariNotKutusu(
            QStringLiteral("Kalıcı silme yalnız pasif carilerde yapılabilir. Önce cariyi pasife alın."),
            CariNotTonu::uyari));
    } else if (!engeller_->silinebilir) {
        icerik_->addWidget(engelKutusu(*engeller_));
    } else {
        icerik_->addWidget(cariNotKutusu(
            QStringLiteral(
                "Carinin bağlı faturası, hareketi ya da teklifi yok. Şubeleri, iletişim kişileri ve "
                "kullanıcı yetkileriyle birlikte kalıcı olarak silinir. Bu işlem geri alınamaz."),
            CariNotTonu::hata));
    }
    // Shown below whichever state applies: a refused deletion can bring new blockers and its own
    // text together.
    if (!silHatasi_.isEmpty()) {
        QLabel *h = cariKucukYazi(silHatasi_, true);
        h->setObjectName(QStringLiteral("silHatasi"));
        icerik_->addWidget(h);
    }
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addStretch(1);
    const bool olur = silinebilir();
    DpxDugmeAyari kapatAyari;
    kapatAyari.etiket = olur ? QStringLiteral("Vazgeç") : QStringLiteral("Kapat");
    QPointer<CariKaliciSilPenceresi> ben = this;
    // The button is not disabled during the deletion; its click is ignored instead, so it cannot
    // close the window before the answer is in.
    kapatAyari.eylem = [ben] {
        if (ben && !ben->siliniyor_)
            dpxDiyalogKapat(ben, false);
    };
    auto *kapat = new DpxDugme(kapatAyari);
    kapat->setObjectName(QStringLiteral("cari-kalici-sil-kapat"));
    dugmeler->addWidget(kapat);
    if (yuklemeHatasi_) {
        DpxDugmeAyari a;
        a.etiket = QStringLiteral("Tekrar dene");
        a.simge = Ikon{0xf2f9};
        a.eylem = [ben] {
            if (ben)
                ben->yukle();
        };
        auto *tekrar = new DpxDugme(a);
        tekrar->setObjectName(QStringLiteral("cari-kalici-sil-tekrar"));
        dugmeler->addWidget(tekrar);
    }
    if (olur) {
        auto *sil = new QPushButton(siliniyor_ ? QStringLiteral("Siliniyor…") : QStringLiteral("Kalıcı sil"));
        sil->setObjectName(QStringLiteral("cari-kalici-sil-onay"));
        sil->setCursor(Qt::PointingHandCursor);
        sil->setFont(dpxYazi(13, QFont::DemiBold));
        sil->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "border-radius: 8px; padding: 8px 16px; }")
                .arg(Tema::stilRengi(Tema::Palet::kirmizi600), Tema::stilRengi(Tema::Palet::beyaz)));
        connect(sil, &QPushButton::clicked, this, [ben] {
            if (ben && !ben->siliniyor_)
                ben->sil();
        });
        dugmeler->addWidget(sil);
    }
    dugmeler->addStretch(1);
    icerik_->addLayout(dugmeler);
    adjustSize();
}

// Also the action of "Tekrar dene". Clearing both results first returns the window to the loading
// state; if it is still there after the wait, exactly one of them is set.
QCoro::Task<> CariKaliciSilPenceresi::yukle() {
    // Lives in the coroutine's frame, so it can still be read when the window is gone; the members
    // cannot.
    QPointer<CariKaliciSilPenceresi> ben = this;
    yuklemeHatasi_ = nullptr;
    engeller_.reset();
    ciz();
    try {
        SilmeEngelleri e = co_await cariIstemciProvider(kapsayici_).silmeEngelleri(id_);
        if (!ben)
            co_return;
        engeller_ = std::move(e);
    } catch (...) {
        if (!ben)
            co_return;
        yuklemeHatasi_ = std::current_exception();
    }
    ciz();
}

QCoro::Task<> CariKaliciSilPenceresi::sil() {
    QPointer<CariKaliciSilPenceresi> ben = this;
    DpxOnayAyari ayar;
    ayar.tehlike = true;
    ayar.metin =
        QStringLiteral("«") + ad_ + QStringLiteral("» kalıcı olarak silinecek. Bu işlem geri alınamaz.");
    const bool evet =
        co_await dpxOnay(this, QStringLiteral("Emin misiniz?"), QStringLiteral("Evet, sil"), std::move(ayar));
    // The order matters: ben is tested before siliniyor_ is read from the window. The flag is
    // tested again because the click's test was made before the wait, and another confirmation
    // could have started a deletion meanwhile.
    if (!evet || !ben || siliniyor_)
        co_return;
    siliniyor_ = true;
    silHatasi_.clear();
    ciz();
    // A copy in the frame, because tazeleme_ goes with the window while the request may still be
    // running.
    QPointer<CariTazeleme> tazeleme = tazeleme_;
    try {
        const QString mesaj = co_await cariIstemciProvider(kapsayici_).kaliciSil(id_);
        if (!ben) {
            // The account is gone although nobody is left to say so: the lists must not show it.
            if (tazeleme)
                tazeleme->artir();
            co_return;
        }
        dpxBildirim(this, mesaj, {.alt = ad_});
        // Lowered before the closing, because the kapatmaIzni set in cariKaliciSil() refuses while
        // the flag is up. The refresh follows there, once the dialog has returned true.
        siliniyor_ = false;
        dpxDiyalogKapat(this, true);
    } catch (...) {
        if (!ben)
            co_return;
        const CariHata hata = CariHata::den(std::current_exception());
        siliniyor_ = false;
        // A refusal carrying blockers replaces the loaded record, so ciz() redraws from the newer
        // state. Any other failure leaves engeller_ as it was, and the user can press "Kalıcı sil"
        // again.
        if (std::optional<SilmeEngelleri> yeni = hata.engeller())
            engeller_ = std::move(yeni);
        silHatasi_ = hata.message();
        ciz();
    }
}

void CariKaliciSilPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(rect(), 16, 16);
}

QCoro::Task<bool> cariKaliciSil(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id) {
    QPointer<CariTazeleme> tazeleme = &cariTazelemeProvider(kapsayici);
    auto *pencere = new CariKaliciSilPenceresi(kapsayici, std::move(ad), id);
    QPointer<CariKaliciSilPenceresi> p = pencere;
    DpxDiyalogAyari ayar;
    ayar.kapatmaIzni = [p] {
        return !p || !p->siliniyor();
    };
    // The task is not awaited: it runs up to its request now and finishes while the dialog is
    // open, so the window need not wait for the answer to appear.
    pencere->yukle();
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    // A dialog that ends without a value gives an invalid QVariant, which counts as not deleted,
    // like the false sent by "Vazgeç".
    const bool silindi = sonuc.isValid() && sonuc.toBool();
    if (silindi && tazeleme)
        tazeleme->artir();
    co_return silindi;
}

} // namespace tarvix
