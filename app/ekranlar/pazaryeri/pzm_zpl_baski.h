#pragma once

// The run of the common-label print window without its window: fetch each order's label, check
// and print it, sort the failures, count down a server's wait, retry, and report what printed.

#include "app/ekranlar/pazaryeri/pzm_detay.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class EtiketBildirilecekDeposu;
class Kapsayici;
class PzmZplYazici;

// What the print window hands back when it closes by its own buttons.
struct PzmZplSonucu {
    QList<QString> basilanlar{};
    QList<QString> islemeAlinacaklar{};
    QList<QString> yedek{};
    bool ortakKapali = false;
    QString eylem{}; // "", "isle" or "kargo"
    bool operator==(const PzmZplSonucu &) const = default;
};

// Reports printed labels to the server. Orders whose report failed wait in the auto-print
// station's owed-report store, so that no print goes unrecorded, and go first with the next
// report; they leave it once a report was taken.
class PzmEtiketBildirimi {
public:
    struct Oge {
        QString kanal, siparisNo;
        bool operator==(const Oge &) const = default;
    };
    using Gonder = std::function<QCoro::Task<>(QList<Oge> ogeler)>;

    PzmEtiketBildirimi(EtiketBildirilecekDeposu &depo, qint64 firma, Gonder gonder);
    // The session's: the label client's "basıldı" in chunks, the process's store, the company.
    static PzmEtiketBildirimi oturumun(Kapsayici &oturum);

    // Fails with the report's failure once the orders are kept for the next report.
    QCoro::Task<> bildir(QString kanal, QList<QString> nolar) const;

private:
    EtiketBildirilecekDeposu *depo_;
    qint64 firma_;
    Gonder gonder_;
};

class PzmZplBaski : public QObject {
    Q_OBJECT
public:
    using Getir = std::function<QCoro::Task<PzmOrtakEtiket>(QString kanal, QString no)>;
    using Bildir = std::function<QCoro::Task<>(QString kanal, QList<QString> nolar)>;
    using Neden = QPair<QString, QString>; // order number, reason

    static inline const QString kYaziciHatasiNedeni = QStringLiteral("Basılmadı (yazıcı hatası).");
    static constexpr int kAzamiBekleme = 120;

    // The printer object must outlive this (the process's one).
    PzmZplBaski(QString kanal, QString yazici, QList<QString> nolar, Getir getir, const PzmZplYazici &yazici_,
                Bildir bildir, QObject *ust = nullptr);

    // One run over a batch; earlier runs' results stay. Ends at once when this object goes.
    QCoro::Task<> bas(QList<QString> parti);
    // The first run, with the orders the window was opened with.
    QCoro::Task<> ilkCalisma();
    // Cancels a running countdown and starts one; saniye() takes one second off.
    void geriSay(int sn);
    void saniye();
    bool yenidenDenenebilir() const;
    QCoro::Task<> yenidenDene();

    // After a run: the window closes by itself with this next step, or stays open (none).
    std::optional<QString> kendiligindenKapanis() const;
    QString tostBasligi() const;
    QString tostAltMetni() const;
    PzmZplSonucu sonuc(const QString &eylem) const;
    // Diverted, then failed, then retryable, without repeats.
    QList<QString> yedek() const;

    const QString &kanal() const { return kanal_; }
    const QString &yazici() const { return yazici_; }
    int acilisSayisi() const { return int(nolar_.size()); }
    bool mesgul() const { return mesgul_; }
    int konum() const { return konum_; }
    int partiBoyu() const { return int(parti_.size()); }
    int geriSayim() const { return geriSayim_; }
    bool ortakKapali() const { return ortakKapali_; }
    const QList<QString> &basilanlar() const { return basilanlar_; }
    const QList<QString> &islemeAlinacaklar() const { return islemeAlinacaklar_; }
    const QList<Neden> &basarisizlar() const { return basarisizlar_; }
    const QList<Neden> &denenebilirler() const { return denenebilirler_; }
    const QList<QString> &yonlendirilenler() const { return yonlendirilenler_; }
    const QString &yaziciHatasi() const { return yaziciHatasi_; }
    const QString &kayitNotu() const { return kayitNotu_; }

Q_SIGNALS:
    void degisti();
    // The countdown reached 0 or was started: the window runs or stops its one-second timer.
    void geriSayimDegisti(int sn);

private:
    QString kanal_, yazici_;
    QList<QString> nolar_;
    Getir getir_;
    const PzmZplYazici &zpl_;
    Bildir bildir_;

    QList<QString> basilanlar_, islemeAlinacaklar_, yonlendirilenler_, parti_;
    QList<Neden> basarisizlar_, denenebilirler_;
    bool mesgul_ = true, ortakKapali_ = false;
    int konum_ = 0, geriSayim_ = 0;
    QString yaziciHatasi_, kayitNotu_;
};

} // namespace tarvix
