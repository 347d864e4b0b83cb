#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class KasaIstatistikDenetleyici;

// The till's statistics for managers: for a date range the server's totals as nine tiles, a
// table per user and the best-selling products. Shortcut chips or a picked range choose the
// dates; the range and the load are KasaIstatistikDenetleyici's, and only the dates are sent.
// The view adds, sorts and pages nothing itself. Without the reports right it shows only the
// refusal.
class KasaIstatistikGorunumu : public QWidget {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;
    using Aralik = std::pair<QDate, QDate>;
    // Asks for a range between the bounds, the current one preselected; none when cancelled.
    using AralikSor = std::function<QCoro::Task<std::optional<Aralik>>(QWidget *baglam, Aralik secili,
                                                                       QDate enErken, QDate enGec)>;

    // The shortcuts, in the chips' order: key and label.
    static inline const QList<std::pair<QString, QString>> kKisayollar{
        {QStringLiteral("bugun"), QStringLiteral("Bugün")},
        {QStringLiteral("yedi"), QStringLiteral("Son 7 gün")},
        {QStringLiteral("otuz"), QStringLiteral("Son 30 gün")},
        {QStringLiteral("ay"), QStringLiteral("Bu ay")}};

    explicit KasaIstatistikGorunumu(Kapsayici &oturum, QWidget *ust = nullptr, Saat saat = {},
                                    AralikSor aralikSor = {});

    KasaIstatistikDenetleyici *denetleyici() const { return denetleyici_; }
    const QString &kisayol() const;
    const QDateTime &bas() const;
    const QDateTime &bit() const;
    bool yukleniyor() const;
    const std::optional<KasaIstatistik> &veri() const;
    const std::optional<KsHata> &hata() const;
    // What shows: "yetki" (the refusal), "hata" (the error card), "liste".
    QString gorunum() const;
    QPushButton *cip(const QString &anahtar) const;
    DpxDugme *aralikDugmesi() const { return aralikDugmesi_; }

    void kisayolSec(const QString &anahtar);
    QCoro::Task<> aralikSec();
    QCoro::Task<> yukle();

private:
    void yenile();
    void cipleriYenile();
    void icerikKur();

    Kapsayici &oturum_;
    AralikSor aralikSor_;
    KasaIstatistikDenetleyici *denetleyici_;

    QStackedWidget *yigin_ = nullptr;
    QWidget *kartYeri_ = nullptr;
    QWidget *kart_ = nullptr;
    QString kartTuru_;
    QWidget *liste_ = nullptr;
    QList<QPushButton *> cipler_;
    DpxDugme *aralikDugmesi_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QLabel *hataSatiri_ = nullptr;
    QVBoxLayout *icerikDizi_ = nullptr;
    QPointer<QWidget> icerik_;
};

// The till's range picker: two dates within the bounds; none when cancelled.
QCoro::Task<std::optional<KasaIstatistikGorunumu::Aralik>>
ksTarihAraligiSor(QWidget *baglam, KasaIstatistikGorunumu::Aralik secili, QDate enErken, QDate enGec);

} // namespace tarvix
