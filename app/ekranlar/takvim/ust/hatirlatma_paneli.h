#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace tarvix {

class HatirlatmaKutusu;
class HatirlatmaZili;
class TkBildirim;

// The bell's drop-down: the unread reminders and those read in the last seven days, each with
// its actions, and the way to mark all read and to the notification history.
class HatirlatmaPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 390;
    static constexpr int kEnFazlaYukseklik = 540;

    HatirlatmaPaneli(HatirlatmaZili &zil, HatirlatmaKutusu &kutu, QWidget *ust = nullptr);

    enum class Eylem { okundu, ertele, tamamla };
    // A row's action; ignored while that row is busy.
    void calistir(const QString &anahtar, Eylem eylem, qint64 id, qint64 dakika = 0);
    bool mesgul(const QString &anahtar) const { return satirlar_.value(anahtar).mesgul; }
    void ertelemeAc(const QString &anahtar, bool acik);

    QSize sizeHint() const override;

private:
    struct SatirDurumu {
        bool mesgul = false;
        bool ertelemeAcik = false;
    };

    void kur();
    QWidget *baslik(QWidget *ust);
    QWidget *govde(QWidget *ust);
    QWidget *satir(const TkBildirim &h, bool okunan, QWidget *ust);
    QWidget *alt(QWidget *ust);
    QCoro::Task<> calistirIs(QString anahtar, Eylem eylem, qint64 id, qint64 dakika);

    HatirlatmaZili &zil_;
    HatirlatmaKutusu &kutu_;
    QHash<QString, SatirDurumu> satirlar_;
    QWidget *icerik_ = nullptr;
    QVBoxLayout *duzen_ = nullptr;
};

} // namespace tarvix
