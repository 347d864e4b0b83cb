#pragma once

// The QR queue on the point of sale's right edge: the table calls to acknowledge or close, the
// orders waiting for approval (approve and send to the kitchen, add to the ticket only, or reject
// with a reason the guest sees), and the orders decided lately. A tap selects the table on the
// plan. It keeps nothing of its own: every drawing reads the controller's state.

#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_yetki.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class KfDugme;

class KafeQrPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ortam {
        KafeQrDenetleyici &qr;
        std::function<KafeYetki()> yetki{};
        // Selects the table on the plan; false when no hall has it.
        std::function<void(qint64 masaId)> masayaGit{};
        std::function<QCoro::Task<std::optional<QString>>(QWidget *, QString baslik, QStringList hazir,
                                                          QString alt, QString onay)>
            sebep{};
        std::function<void(QWidget *, QString mesaj, QString alt, bool hata)> bildirim{};
        std::function<void(QString rota)> git{};
        std::function<QDateTime()> saat{};
    };

    explicit KafeQrPaneli(Ortam ortam, QWidget *ust = nullptr);

    // The width beside a point of sale of that width: 40 %, from 340 to 440.
    static int genislik(int posGenisligi);

    QCoro::Task<> onayla(KafeQrSiparis siparis, bool mutfaga);
    QCoro::Task<> reddet(KafeQrSiparis siparis);
    QCoro::Task<> cagri(KafeQrCagri cagri, bool kapat);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void ciz();
    qint64 bekleme(const QDateTime &olusturma) const;
    QWidget *cagriKarti(const KafeQrCagri &c, bool islem);
    QWidget *siparisKarti(const KafeQrSiparis &s, bool islem);

    // A card is built again only when what it shows changed: a reload of a long queue reuses the
    // rest.
    QWidget *onbellekten(const QString &anahtar, const QString &imza, const std::function<QWidget *()> &kur);

    Ortam o_;
    QVBoxLayout *liste_;
    QVBoxLayout *ust_;
    struct OnbellekKarti {
        QString imza;
        QPointer<QWidget> widget;
    };
    QHash<QString, OnbellekKarti> kartlar_;
    QSet<QString> kullanilan_;
};

} // namespace tarvix
