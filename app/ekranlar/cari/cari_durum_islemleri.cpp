#include "app/ekranlar/cari/cari_durum_islemleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>

namespace tarvix {

namespace {

constexpr Ikon kUcgen{0xf071};

// The amber notice box: Enter and Esc close it as its one button does.
class UyariKutusu : public QWidget {
public:
    UyariKutusu(const QString &baslik, const QString &metin) {
        setObjectName(QStringLiteral("cari-uyari-pencere"));
        setFixedWidth(400);
        setAttribute(Qt::WA_NoSystemBackground);
        auto *dizi = dpxDikeyDuzen(this, 10, {24, 24, 24, 20});
        auto *daire = new QWidget(this);
        daire->setFixedSize(52, 52);
        daire->setStyleSheet(QStringLiteral("background: %1; border-radius: 26px;")
                                 .arg(Tema::stilRengi(Tema::Palet::amber50)));
        auto *daireDizi = dpxDikeyDuzen(daire);
        daireDizi->addWidget(new IkonEtiketi(kUcgen, 22, QColor::fromRgba(Tema::Palet::amber600), daire), 0,
                             Qt::AlignCenter);
        dizi->addWidget(daire, 0, Qt::AlignHCenter);
        auto *b = new QLabel(baslik, this);
        b->setObjectName(QStringLiteral("baslik"));
        b->setTextFormat(Qt::PlainText);
        b->setWordWrap(true);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(dpxYazi(16, QFont::Bold));
        b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
        dizi->addWidget(b);
        auto *m = new QLabel(metin, this);
        m->setObjectName(QStringLiteral("metin"));
        m->setTextFormat(Qt::PlainText);
        m->setWordWrap(true);
        m->setAlignment(Qt::AlignCenter);
        m->setFont(dpxYazi(13));
        m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
        dizi->addWidget(m);
        dugme_ = new QPushButton(QStringLiteral("Anladım"), this);
        dugme_->setObjectName(QStringLiteral("cari-uyari-tamam"));
        dugme_->setCursor(Qt::PointingHandCursor);
        dugme_->setFont(dpxYazi(13, QFont::DemiBold));
        dugme_->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "border-radius: 8px; padding: 9px 18px; }")
                .arg(Tema::stilRengi(Tema::Palet::amber600), Tema::stilRengi(Tema::Palet::beyaz)));
        QObject::connect(dugme_, &QPushButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        dizi->addSpacing(6);
        dizi->addWidget(dugme_, 0, Qt::AlignHCenter);
        setFocusProxy(dugme_);
    }
    QPushButton *dugme() const { return dugme_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tema::Palet::beyaz));
        p.drawRoundedRect(rect(), 16, 16);
    }
    void keyPressEvent(QKeyEvent *olay) override {
        if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
            dpxDiyalogKapat(this);
            return;
        }
        QWidget::keyPressEvent(olay);
    }

private:
    QPushButton *dugme_;
};

// A write's send for the row action: its failure in the account module's words; what the
// answer holds goes to sonuc when the caller tells it.
template <class T>
QCoro::Task<SatirYaniti> cariYanit(QCoro::Task<T> istek, std::shared_ptr<T> sonuc = nullptr) {
    SatirYaniti y;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(istek);
        } else {
            T deger = co_await std::move(istek);
            if constexpr (std::is_same_v<T, QString>)
                y.mesaj = deger;
            if (sonuc)
                *sonuc = std::move(deger);
        }
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y.hata = cariHataMetni(std::current_exception());
    }
    co_return y;
}

// Every account view is read again after a stored write (a failure changed nothing), while the
// caller is still there.
QCoro::Task<SatirSonucu> cariDurumYazisi(QWidget *baglam, Kapsayici &kapsayici, SatirEylemiAyari ayar) {
    const QPointer<QWidget> ekran = baglam;
    const SatirSonucu sonuc = co_await satirEylemi(baglam, std::move(ayar));
    if (sonuc == SatirSonucu::kaydedildi && ekran)
        cariTazele(kapsayici);
    co_return sonuc;
}

QString paraSatiri(const std::optional<CariBakiyeOzet> &ozet) {
    return ozet ? QStringLiteral("Güncel bakiye: ") + crPara(ozet->bakiye) : QString();
}

} // namespace

QCoro::Task<> cariUyariPenceresi(QWidget *baglam, QString baslik, QString metin) {
    auto *kutu = new UyariKutusu(baslik, metin);
    QPointer<QPushButton> dugme = kutu->dugme();
    QMetaObject::invokeMethod(
        kutu,
        [dugme] {
            if (dugme)
                dugme->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    co_await dpxDiyalogAc(baglam, kutu);
}

QCoro::Task<> cariSonucuBildir(QWidget *acan, HareketSonucu sonuc, QString uyariBasligi, QString tamam) {
    if (!sonuc.uyari.isEmpty()) {
        co_await cariUyariPenceresi(acan, std::move(uyariBasligi), sonuc.uyari);
        co_return;
    }
    dpxBildirim(acan, sonuc.mesaj.isEmpty() ? tamam : sonuc.mesaj, {.alt = paraSatiri(sonuc.bakiyeOzet)});
}

QCoro::Task<bool> cariPasifeAl(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id) {
    SatirEylemiAyari a;
    a.soruBasligi = QStringLiteral("Cari pasife alınsın mı?");
    a.soruDugmesi = QStringLiteral("Pasife al");
    a.soru.tehlike = true;
    a.soru.metin = QStringLiteral("«") + ad + QStringLiteral("» pasife alınır; kayıt silinmez.");
    a.soru.maddeler = {
        QStringLiteral("Bakiyesi, faturaları, hareketleri ve teklifleri korunur."),
        QStringLiteral("Listede \"Durum: Pasif\" süzgeciyle görünür; istediğiniz zaman aktif edebilirsiniz."),
        QStringLiteral("VKN'si eşleşen yeni faturalar bu cariye bağlanmaya devam eder."),
        QStringLiteral("Kalıcı silme yalnız pasif ve bağlı kaydı olmayan caride yapılabilir.")};
    a.gonder = [&kapsayici, id] {
        return cariYanit(cariIstemciProvider(kapsayici).pasifeAl(id));
    };
    a.hataBasligi = QStringLiteral("Cari pasife alınamadı");
    a.bildirimAlti = ad;
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QCoro::Task<bool> cariAktifEt(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id) {
    SatirEylemiAyari a;
    a.gonder = [&kapsayici, id] {
        return cariYanit(cariIstemciProvider(kapsayici).durumDegistir(id));
    };
    a.basarili = QStringLiteral("Cari aktif edildi");
    a.hataBasligi = QStringLiteral("Cari aktif edilemedi");
    a.bildirimAlti = ad;
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QCoro::Task<bool> cariTipDegistir(QWidget *baglam, Kapsayici &kapsayici, qint64 id, QString tip) {
    SatirEylemiAyari a;
    a.gonder = [&kapsayici, id, tip] {
        return cariYanit(cariIstemciProvider(kapsayici).tipDegistir(id, tip));
    };
    a.basarili = QStringLiteral("Cari tipi güncellendi");
    a.hataBasligi = QStringLiteral("Tip değiştirilemedi");
    a.bildirimAlti = cariTipEtiketi(tip);
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QString cariHareketSilMaddesi(const EkstreSatiri &satir) {
    QString m =
        crTarih(satir.tarih) + QStringLiteral(" · ") + crPara(satir.borc > 0 ? satir.borc : satir.alacak);
    if (!satir.belgeNo.isEmpty())
        m += QStringLiteral(" · ") + satir.belgeNo;
    return m;
}

QCoro::Task<bool> cariHareketSil(QWidget *baglam, Kapsayici &kapsayici, EkstreSatiri satir) {
    if (!satir.silinebilir())
        co_return false;
    SatirEylemiAyari a;
    a.soruBasligi = QStringLiteral("Hareket silinsin mi?");
    a.soruDugmesi = QStringLiteral("Evet, sil");
    a.soru.tehlike = true;
    // The general Unicode rule on purpose: the kind label is a name, not running Turkish text.
    a.soru.metin =
        QStringLiteral("Bu ") + satir.tur.toLower() + QStringLiteral(" kaydı ekstreden kaldırılacak.");
    a.soru.maddeler = {cariHareketSilMaddesi(satir),
                       QStringLiteral("Kasa/banka hesabına işlenmişse o hareket de geri alınır.")};
    // The answer's warning and new balance are told by the movement's own notice.
    auto sonuc = std::make_shared<HareketSonucu>();
    a.gonder = [&kapsayici, refId = satir.refId, sonuc] {
        return cariYanit(cariIstemciProvider(kapsayici).hareketSil(refId), sonuc);
    };
    a.hataBasligi = QStringLiteral("Hareket silinemedi");
    // The views behind are read again before a warning box holds the user.
    a.bildir = [sonuc, &kapsayici](QWidget *acan, QString, SatirYaniti) {
        cariTazele(kapsayici);
        return cariSonucuBildir(acan, *sonuc, QStringLiteral("Hareket silindi, ancak…"),
                                QStringLiteral("Hareket silindi."));
    };
    const SatirSonucu s = co_await satirEylemi(baglam, std::move(a));
    co_return s == SatirSonucu::kaydedildi;
}

} // namespace tarvix
