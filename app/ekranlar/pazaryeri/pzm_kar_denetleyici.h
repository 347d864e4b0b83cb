#pragma once

// The profit board without a window: the shown month (never after the month the screen opened
// in), numbered loads of which only the newest may set the board or the error, the period rows
// kept across loads, the threshold rule and the channel choice read once from this computer's
// file and written after every change, and the opened days.

#include "app/ekranlar/pazaryeri/pzm_kar.h"
#include "app/ekranlar/pazaryeri/pzm_kar_ayar.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <exception>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class KpIstemci;

class KarPanosuDenetleyici : public QObject {
    Q_OBJECT
public:
    // ay: the route's "ay"; bugun: the local day the screen opens on.
    KarPanosuDenetleyici(Kapsayici &oturum, const QString &ay, QDate bugun,
                         std::shared_ptr<KpAyarDeposu> depo = kpAyarDeposuProvider(), QObject *ust = nullptr);

    const QString &enSon() const { return enSon_; }
    const QString &ay() const { return ay_; }
    const std::optional<KpPano> &pano() const { return pano_; }
    const std::optional<QHash<QString, KpSatir>> &donemler() const { return donemler_; }
    std::exception_ptr hata() const { return hata_; }
    const KpEsikAyari &ayar() const { return ayar_; }
    const KpSecim &secim() const { return secim_; }
    const QSet<QString> &acikGunler() const { return acikGunler_; }
    // The message of a settings file that could not be read, once.
    QString ayarUyarisiAl() { return std::exchange(ayarUyarisi_, QString()); }
    int yuklemeSayaci() const { return sayac_; }

    // Derived at every call from the board, the choice and the rule.
    std::optional<KpTablo> tablo() const;

    void _yukle();
    void _ayDegis(QString ay);
    void _ayarDegis(const KpEsikAyari &ayar);
    void _cip(const QString &kod);
    void gunAcKapa(const QString &gun);

Q_SIGNALS:
    void degisti();
    // Only the setting read at opening changes the threshold boxes' texts.
    void ayarOkundu();

private:
    static QCoro::Task<> yukleGorevi(QPointer<KarPanosuDenetleyici> ben, KpIstemci istemci, QString ay,
                                     int sayac);
    void _kaydet();

    Kapsayici &oturum_;
    std::shared_ptr<KpAyarDeposu> depo_;
    QString enSon_, ay_;
    std::optional<KpPano> pano_;
    std::optional<QHash<QString, KpSatir>> donemler_;
    std::exception_ptr hata_;
    int sayac_ = 0;
    KpEsikAyari ayar_;
    KpSecim secim_;
    QSet<QString> acikGunler_;
    QString ayarUyarisi_;
};

} // namespace tarvix
