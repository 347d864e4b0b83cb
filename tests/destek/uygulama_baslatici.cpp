#include "tests/destek/uygulama_baslatici.h"

#include "motor/eklenti_kaydedici.h"
#include "motor/motor.h"
#include "runner/arguman.h"
#include "runner/notification_popup_host.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/test_pencere_yonetimi.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvix::test {

// The host window: a close request goes through the plug-in, as in the runner's window.
class UygulamaBaslatici::Pencere final : public QWidget {
public:
    Pencere() {
        setObjectName(QStringLiteral("anaPencere"));
        auto *yerlesim = new QVBoxLayout(this);
        yerlesim->setContentsMargins(0, 0, 0, 0);
        yerlesim->setSpacing(0);
    }

    QPointer<TestPencereYonetimi> eklenti;

protected:
    void closeEvent(QCloseEvent *olay) override {
        if (eklenti && !eklenti->kapatmaIstegi()) {
            olay->ignore();
            return;
        }
        olay->accept();
    }
};

UygulamaBaslatici::UygulamaBaslatici(QObject *ust) : QObject(ust), pencere_(std::make_unique<Pencere>()) {}

UygulamaBaslatici::~UygulamaBaslatici() {
    kapat();
}

QWidget *UygulamaBaslatici::kok() const {
    return motor_ ? motor_->gorunum() : nullptr;
}

QWidget *UygulamaBaslatici::pencere() const {
    return pencere_.get();
}

bool UygulamaBaslatici::baslat(const QString &girisNoktasi, const QStringList &argumanlar) {
    kapat();
    hata_.clear();
    ilkKare_ = false;
    const bool ana = girisNoktasi == QLatin1String("main");
    if (ana) {
        pencere_->setWindowTitle(QStringLiteral("zelpa_desktop_app"));
        pencere_->setGeometry(QRect(QPoint(10, 10), QSize(1280, 720)));
    }

    Motor::Ayarlar ayarlar;
    ayarlar.veriKlasoru = uygulamaVeriDizini();
    ayarlar.girisNoktasi = girisNoktasi;
    ayarlar.argumanlar = argumanlar;
    motor_ = std::make_unique<Motor>(ayarlar);
    connect(motor_.get(), &Motor::ilkKareHazir, this, [this] {
        ilkKare_ = true;
        Q_EMIT ilkKareHazir();
    });
    if (!motor_->baslat(&hata_) || !motor_->gorunum()) {
        if (hata_.isEmpty())
            hata_ = QStringLiteral("motor görünümü yok");
        motor_.reset();
        return false;
    }

    if (ana) {
        eklenti_ = new TestPencereYonetimi(pencere_.get());
        pencere_->eklenti = eklenti_;
        motor_->eklentiler().kaydet(QString::fromLatin1(PencereYonetimi::kAd), eklenti_);

        Motor::Ayarlar bildirimAyarlari;
        bildirimAyarlari.veriKlasoru = ayarlar.veriKlasoru;
        bildirimAyarlari.girisNoktasi = QString::fromLatin1(runner::NotificationPopupHost::kGirisNoktasi);
        bildirim_ = std::make_unique<runner::NotificationPopupHost>(motor_->haberci(), pencere_.get(),
                                                                    bildirimAyarlari);
    }

    pencere_->layout()->addWidget(motor_->gorunum());
    motor_->gorunum()->setFocus();
    if (ana && !runner::arkaPlanda(argumanlar)) {
        motor_->sonrakiKarede([pencere = QPointer<QWidget>(pencere_.get())] {
            if (pencere)
                pencere->showNormal();
        });
    }
    return true;
}

bool UygulamaBaslatici::ilkKareyiBekle(int ms) {
    if (ilkKare_)
        return true;
    if (!motor_)
        return false;
    QEventLoop dongu;
    QTimer sure;
    sure.setSingleShot(true);
    sure.setTimerType(Qt::PreciseTimer);
    connect(&sure, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(this, &UygulamaBaslatici::ilkKareHazir, &dongu, &QEventLoop::quit);
    sure.start(ms);
    dongu.exec();
    return ilkKare_;
}

void UygulamaBaslatici::kapat() {
    // The popup and its engine go before the main engine, as in the runner.
    bildirim_.reset();
    if (motor_) {
        if (QWidget *gorunum = motor_->gorunum())
            pencere_->layout()->removeWidget(gorunum);
        motor_.reset();
    }
    pencere_->eklenti = nullptr;
    delete eklenti_;
    eklenti_ = nullptr;
    pencere_->hide();
}

} // namespace tarvix::test
