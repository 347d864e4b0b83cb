#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class KasaAktarim;

// The till statistics' range and their load, apart from the view: a shortcut or a picked range
// sets the dates, every change loads once more, and a late answer of an older load is dropped.
class KasaIstatistikDenetleyici : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;

    KasaIstatistikDenetleyici(KasaAktarim &aktarim, Saat saat, QObject *ust = nullptr);

    const QString &kisayol() const { return kisayol_; }
    const QDateTime &bas() const { return bas_; }
    const QDateTime &bit() const { return bit_; }
    bool yukleniyor() const { return yukleniyor_; }
    const std::optional<KasaIstatistik> &veri() const { return veri_; }
    const std::optional<KsHata> &hata() const { return hata_; }
    QDateTime simdi() const { return saat_(); }

    // "bugun", "yedi", "otuz" or "ay": the range up to now, then a load.
    void kisayolSec(const QString &anahtar);
    // A picked range, whole days, then a load.
    QCoro::Task<> aralikSec(QDate bas, QDate bit);
    QCoro::Task<> yukle();

Q_SIGNALS:
    // A load began: the range may be new, the error is gone.
    void degisti();
    // A load ended, with figures or an error.
    void yuklendi();

private:
    KasaAktarim &aktarim_;
    Saat saat_;
    QDateTime bas_;
    QDateTime bit_;
    QString kisayol_ = QStringLiteral("ay");
    std::optional<KasaIstatistik> veri_;
    std::optional<KsHata> hata_;
    bool yukleniyor_ = false;
    quint64 istekSayaci_ = 0;
};

} // namespace tarvix
