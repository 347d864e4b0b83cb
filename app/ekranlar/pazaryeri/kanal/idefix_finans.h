#pragma once

// The logic of the idefix finance tab without a window: the month asked for (shifted across year
// ends, reset to the caller's month), the order-number filter, numbered reads of which only the
// latest counts, the selected day and the chart mode; and the texts the tab derives from the
// server's report (summary cards, day label, dash rule, chart series). Net profit is the server's.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

// "5 Oca 2025" from "2025-01-05"; a text without three parts unchanged.
QString idfGunEtiketi(const QString &gun);
// "—" below half a kuruş, else the amount (with a leading minus when asked for).
QString idfTire(double deger, bool eksi);
// The VAT balance: "Ödenecek KDV" / "-x" from 0 up, "Devreden KDV" / "+|x|" below.
std::pair<QString, QString> idfKdv(double kdv);

// One summary card: title, value, lines and colour.
struct IdfFinansKarti {
    QString baslik, deger;
    QStringList satirlar;
    quint32 renk;
};
QList<IdfFinansKarti> idfFinansKartlari(const Json &rapor);

struct IdfGrafikSerileri {
    QList<double> cubuklar, cizgi, kesikli;
    int vurgu = -1;
};
// The chart's inputs for a mode ("gelir", "siparis", "urun") and the selected day.
IdfGrafikSerileri idfGrafikSerileri(const Json &rapor, const QString &mod, const QString &seciliGun);

class IdefixFinansDenetleyici : public QObject {
    Q_OBJECT
public:
    // bugun: the caller's day, whose month is asked for first and after "Sıfırla".
    IdefixFinansDenetleyici(Kapsayici &oturum, QDate bugun, QObject *ust = nullptr);

    int ay() const { return ay_; }
    int yil() const { return yil_; }
    QString siparisNo;
    const std::optional<Json> &rapor() const { return rapor_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    const QString &seciliGun() const { return seciliGun_; }
    const QString &mod() const { return mod_; }
    AzSorgu sorgu() const;

    QCoro::Task<> yukle();
    void ayKaydir(int adim);
    void sifirla();
    void gunSec(const QString &gun);
    void modSec(const QString &mod);
    // A tap at x on a chart w wide: the day under it becomes the selected one.
    void dokun(qreal x, qreal genislik);

Q_SIGNALS:
    void degisti();

private:
    KanalIstemci istemci_;
    QDate bugun_;
    int ay_, yil_;
    std::optional<Json> rapor_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    int istekNo_ = 0;
    QString seciliGun_;
    QString mod_ = QStringLiteral("gelir");
};

} // namespace tarvix
