#pragma once

#include "app/ekranlar/dijital/takvim/dj_tasima_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// The request ids of the post actions of a session, one per (post, action): kept while the
// action's input (the new time of a move) stays the same after an answer that left the outcome
// open, so pressing again after a lost answer does the action once; a clear answer lets it go.
class DjGonderiKimlikleri {
public:
    static constexpr bool kOturumaAit = true;
    explicit DjGonderiKimlikleri(Kapsayici &) {}
    DjGonderiKimlikleri() = default;

    QString al(qint64 id, const QString &eylem, const QString &girdi = {});
    void sonuc(qint64 id, const QString &eylem, const std::exception_ptr &hata);

private:
    QHash<QString, YazmaKimligi> kimlikler_;
};
DjGonderiKimlikleri &djGonderiKimlikleri(Kapsayici &oturum);

using DjMesgul = std::function<void(bool)>;

// An account as the post's label names it: "@" and the user name (one "@", whether or not the
// server put one in), else the platform's name.
QString djHesapEtiketi(const QString &kullaniciAdi, const QString &platform);
// A post's label: its planned time (when set) · its account · its content type.
QString djGonderiSatiri(const QString &planlananZaman, const QString &kullaniciAdi, const QString &platform,
                        const QString &icerikTuru);

struct DjTasimaAyari {
    // The calendar keeps the day the post was dropped on; the post's window lets it be picked.
    bool gunSabit = false;
    // Called with true just before the request and with false after it.
    DjMesgul mesgul{};
    TasimaDegerleri::Saat saat{};
};

// The note of a move's confirmation for the post's state ("" for none).
QString djTasimaNotu(const QString &durum);
// The confirmation's title for a new time: "Paylaşım 05.03 14:30'a taşınsın mı?".
QString djTasimaBasligi(const QDateTime &zaman);
// The removal confirmation's lines: the label, then the state's note.
QStringList djSilmeMaddeleri(const QString &durum, const QString &etiket);

// Moves a post: the move window (the post's day and time, the day fixed when asked), a
// confirmation, then the move under the post's request id for that time. A success and an open
// outcome refresh the calendar and the post; true only for a move the server confirmed.
QCoro::Task<bool> dijitalGonderiTasi(QWidget *baglam, Kapsayici &oturum, QString durum, QString etiket,
                                     std::optional<QDateTime> mevcut, qint64 id, QString saatMetni,
                                     DjTasimaAyari ayar = {});
// Removes a post from the calendar after a danger confirmation; true when the server confirmed.
QCoro::Task<bool> dijitalGonderiSil(QWidget *baglam, Kapsayici &oturum, QString durum, QString etiket,
                                    qint64 id, DjMesgul mesgul = {});

} // namespace tarvix
