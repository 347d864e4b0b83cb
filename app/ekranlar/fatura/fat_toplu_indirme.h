#pragma once

// Documents of many invoices at once: a ZIP of the selected rows, a ZIP of one month, and the
// one-by-one fetch into a folder of what the server's ZIP lacked, run by the sequential job
// dialog (which the CSV export's page reads use too).

#include "app/ekranlar/fatura/fat_veri.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;

namespace tarvix {

class DpxDugme;
template <class T> class DpxMiniSecim;
template <class T> class DpxSecici;
class FatNot;
class FatPencereKabugu;
class HttpIptal;
class Kapsayici;

struct FatSiraliSonuc {
    qint64 tamam = 0;
    qint64 hatali = 0;
    bool iptalEdildi = false;
    QString sonHata{};
    bool operator==(const FatSiraliSonuc &) const = default;
};

// One step of a sequential job: given its index (from 0) and its own cancel switch.
using FatSiraliAdim = std::function<QCoro::Task<>(int, std::shared_ptr<HttpIptal>)>;

// The job dialog: its steps one after another with the progress, the step's label and the failures
// so far; "İptal" stops after cancelling the running step. A failure is counted and the job goes
// on, except at a sign-in, permission or not-yet-live failure, which ends it.
class FatSiraliIsPenceresi : public QWidget {
    Q_OBJECT
public:
    FatSiraliIsPenceresi(FatSiraliAdim adim, int adet, std::function<QString(int)> etiket,
                         std::shared_ptr<std::optional<FatSiraliSonuc>> sonuc, QWidget *ust = nullptr);

    int adim() const { return adim_; }
    const FatSiraliSonuc &sonuc() const { return durum_; }
    QString satirMetni() const;
    DpxDugme *iptalDugmesi() const { return iptal_; }
    void durdur();
    QCoro::Task<> calistir();

private:
    void ciz();

    FatSiraliAdim is_;
    int adet_;
    std::function<QString(int)> etiket_;
    std::shared_ptr<std::optional<FatSiraliSonuc>> sonucYeri_;
    int adim_ = -1;
    FatSiraliSonuc durum_;
    std::shared_ptr<HttpIptal> suren_;
    QProgressBar *cubuk_;
    QLabel *satir_;
    QLabel *hata_;
    DpxDugme *iptal_;
};

// Runs the job in its dialog; {0, 0, stopped, ""} when the dialog went without a result.
QCoro::Task<FatSiraliSonuc> fatSiraliIs(QWidget *baglam, FatSiraliAdim adim, int adet, QString baslik,
                                        std::function<QString(int)> etiket);

// Today as yyyyMMdd.
QString fatBugunEki(const QDate &bugun = QDate::currentDate());
// The name a ZIP is offered under: the server's name reduced to a safe base name with the
// extension "zip", else yedek.
QString fatZipAdi(const QString &sunucuAdi, const QString &yedek);
// "gelen-faturalar-2024-03-pdf.zip".
QString fatDonemZipAdi(const QString &yon, int yil, int ay, const QString &format);

// The ZIP of the rows (at most sinir of them); what the server lacked can then be fetched one by
// one into a folder.
QCoro::Task<> fatSeciliIndir(QWidget *baglam, Kapsayici &oturum, qint64 sinir, QString format,
                             QList<FatSatir> satirlar);
// Each row's document into a chosen folder under its fatBelgeAdi name; none when no folder was
// chosen.
QCoro::Task<std::optional<FatSiraliSonuc>> fatTekTekIndir(QWidget *baglam, Kapsayici &oturum, QString format,
                                                          QList<FatSatir> satirlar);

// The period dialog: direction, year (this one and the four before), month and format; "İndir"
// saves the month's ZIP.
class FatDonemZipPenceresi : public QWidget {
    Q_OBJECT
public:
    FatDonemZipPenceresi(Kapsayici &oturum, QString yon, QDate bugun = QDate::currentDate(),
                         QWidget *ust = nullptr);
    ~FatDonemZipPenceresi() override;

    void kabukAyarla(FatPencereKabugu *kabuk);
    QList<QWidget *> dugmeler() const;
    const QString &yon() const { return yon_; }
    int yil() const { return yil_; }
    int ay() const { return ay_; }
    const QString &format() const { return format_; }
    bool mesgul() const { return mesgul_; }
    QString hata() const;
    QList<int> yillar() const;

    void secimAyarla(const QString &yon, int yil, int ay, const QString &format);
    QCoro::Task<> indir();
    void vazgec();

private:
    void ciz();

    Kapsayici &oturum_;
    QString yon_, format_ = QStringLiteral("pdf");
    int buYil_, yil_, ay_;
    bool mesgul_ = false;
    std::shared_ptr<HttpIptal> iptal_;
    QPointer<FatPencereKabugu> kabuk_;
    DpxMiniSecim<QString> *yonSecimi_;
    DpxSecici<int> *yilSecimi_;
    DpxSecici<int> *aySecimi_;
    DpxMiniSecim<QString> *formatSecimi_;
    QWidget *cubuk_;
    FatNot *hata_;
    // Made without a parent for the shell's action bar (dugmeler); the body deletes those the
    // shell never took.
    QPointer<DpxDugme> kapat_;
    QPointer<DpxDugme> indir_;
};

QCoro::Task<> fatDonemZipPenceresi(QWidget *baglam, Kapsayici &oturum, QString yon);

} // namespace tarvix
