#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DjParilti;
class Kapsayici;

// The post's one-line label in every confirmation: its planned time, "@" and the account (the
// platform's name without one) and the content type, joined by " · ".
QString djGonderiEtiketi(const DjGonderiDetay &d);
// The action bar's buttons for a post and the user's rights, in their order: "duzenle", "tasi",
// "oku", "iptal", "sil", "kaldir" (removal from the platform: Facebook and LinkedIn posts with a
// platform id only).
QStringList djGonderiEylemDugmeleri(const DjGonderiDetay &d, bool duzenleHakki, bool silmeHakki);
// The grey text when no button is offered.
QString djGonderiEylemYok(const DjGonderiDetay &d);
// Whether "Görseli yeniden üret" is offered.
bool djGorselYenilenebilir(const DjGonderiDetay &d, bool olusturmaHakki);
// The media the preview pages: the post's, the regenerated image in place of the first (unless
// that is a video) or as the only one.
QList<DjMedya> djOnizlemeMedyasi(const DjGonderiDetay &d, const QString &yeniGorsel);

// One post as the server holds it, with every action the server allows and the user's rights
// permit; each action runs alone (the busy key) and ends in the calendar's refresh. Opened with
// dijitalGonderiPenceresi.
class GonderiDetayPenceresi : public QWidget {
    Q_OBJECT
public:
    GonderiDetayPenceresi(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~GonderiDetayPenceresi() override;

    qint64 id() const { return id_; }
    const QString &mesgulAnahtari() const { return mesgul_; }
    bool mesgul() const { return !mesgul_.isEmpty(); }
    std::optional<DjGonderiDetay> detay() const;
    // The action bar's button keys shown now.
    QStringList dugmeler() const { return dugmeler_; }
    const QString &yeniGorsel() const { return yeniGorsel_; }
    const std::optional<DjPlatformOkuma> &okuma() const { return okuma_; }

    // The actions (the buttons run them).
    QCoro::Task<> tasi();
    QCoro::Task<> oku();
    QCoro::Task<> iptalEt();
    QCoro::Task<> takvimdenKaldir();
    QCoro::Task<> platformdanKaldir();
    QCoro::Task<> gorselYenile();
    // The AI's post approved ("onayla") or rejected ("reddet"); the window stays and shows the
    // reloaded post.
    QCoro::Task<> aiKarar(QString aksiyon);
    QCoro::Task<> kayitGonder(QString anahtar, QString hataBasligi, QString tamam);
    void duzenle();
    void kapat();
    void ciz();
    // The busy key ("" when idle) for an action run from outside the window's own bar (the AI
    // decision): while set, no other action starts and the window does not close.
    void mesgulAyarla(const QString &anahtar);

private:
    // The action frame's two ends: basla sets the busy key and gives the action's request id;
    // bitir settles the id, refreshes (on success; on an open outcome, and on a 409 when
    // cakismadaTazele), shows the failure while the window is there and clears the busy key.
    // True for a success with the window still there.
    QString basla(const QString &anahtar);
    static QCoro::Task<bool> bitir(QPointer<GonderiDetayPenceresi> ben, QPointer<Kapsayici> oturum, qint64 id,
                                   QString anahtar, QString hataBasligi, bool cakismadaTazele,
                                   std::exception_ptr hata);
    QWidget *baslikKur();
    QWidget *govdeKur(const DjGonderiDetay &d);
    QWidget *onizlemeKur(const DjGonderiDetay &d);
    QWidget *eylemCubuguKur(const std::optional<DjGonderiDetay> &d);
    QWidget *bilgiKarti(const DjGonderiDetay &d);
    QWidget *okumaKarti(const DjPlatformOkuma &o);
    QWidget *aiKarti(const DjGonderiDetay &d);
    QWidget *onayKarti(const DjGonderiDetay &d);

    Kapsayici &oturum_;
    qint64 id_;
    SaglayiciAilesi<qint64, DjGonderiDetay>::Izleme izleme_;
    SaglayiciAilesi<int, DjYetki>::Izleme yetki_;
    QString mesgul_;
    std::optional<DjPlatformOkuma> okuma_;
    QString yeniGorsel_;
    int medyaSirasi_ = 0;
    QStringList dugmeler_;
    QVBoxLayout *duzen_ = nullptr;
    QWidget *ust_ = nullptr;
    QWidget *orta_ = nullptr;
    QWidget *alt_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
};

// Opens the post's window modally over baglam; finishes when it closes.
QCoro::Task<> dijitalGonderiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id);

} // namespace tarvix
