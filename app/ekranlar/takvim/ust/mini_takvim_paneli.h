/*
 * Declares the calendar popup as a widget that shows one month, one selected day and two loaded
 * lists, and can send a new event. The public methods are the actions behind its buttons, and the
 * getters let a caller read the resulting state. Private builders each return one section for
 * kur() to stack, while the coroutines fill the lists and rebuild when they end.
 */
#pragma once

#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLineEdit;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class MiniTakvimAylari;

// The mini calendar's popup: the month grid, the selected day's events, the upcoming events, the
// special days and the quick-add box. Made when the popup opens and gone when it closes, so every
// opening starts on today with the box closed.
class MiniTakvimPaneli : public QWidget {
    Q_OBJECT
public:
    using Git = std::function<void(const QString &rota)>;

    MiniTakvimPaneli(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, bool ekleyebilir,
                     std::function<void()> kapat, Git git, QWidget *ust = nullptr);
    ~MiniTakvimPaneli() override;

    QDate ay() const { return ay_; }
    QDate secili() const { return secili_; }
    bool ekleKutusuAcik() const { return kutuAcik_ && ekleyebilir_; }
    QString mesaj() const { return mesaj_; }
    bool gonderiliyor() const { return gonderiliyor_; }

    void gunSec(const QDate &gun);
    void ayKaydir(int delta);
    void bugun();
    void ekle();

    QSize sizeHint() const override;

private:
    enum class Liste { yaklasan, ozelGun };
    // Load state of one list. yuklendi and hata can both be true: a list that loaded once and then
    // failed to refresh.
    struct ListeDurumu {
        bool yuklendi = false;
        bool hata = false;
        int tekrar = 0;
        // Number of the newest load; an answer carrying another number is ignored.
        quint64 nesil = 0;
        QTimer *zamanlayici = nullptr;
    };

    void kur();
    void gitVeKapat(const QString &rota);
    QWidget *baslikSatiri(QWidget *ust);
    QWidget *izgara(QWidget *ust);
    QWidget *ekleKutusu(QWidget *ust);
    QWidget *seciliGun(QWidget *ust);
    QWidget *yaklasanBolumu(QWidget *ust);
    QWidget *ozelGunler(QWidget *ust);
    void listeYukle(Liste hangi);
    QCoro::Task<> listeYukleIs(Liste hangi, quint64 nesil);
    QCoro::Task<> ekleIs(Json govde, QString baslik);

    // Held by reference, so both objects must be alive while the panel uses them.
    MiniTakvimAylari &aylar_;
    MiniTakvimKaynagi &kaynak_;
    bool ekleyebilir_;
    std::function<void()> kapat_;
    Git git_;
    // Must stay declared before ay_ and secili_, which are initialised from it.
    QDate bugun_;
    QDate ay_;
    QDate secili_;
    QString tur_ = QStringLiteral("reminder");
    QString saat_;
    bool kutuAcik_ = false;
    bool gonderiliyor_ = false;
    QString mesaj_;
    // Moves between the panel and the add box, so its parent changes with each rebuild.
    QPointer<QLineEdit> baslik_;
    QList<MiniOlay> yaklasanlar_;
    QList<MiniOzelGun> ozelGunler_;
    ListeDurumu yaklasanDurumu_;
    ListeDurumu ozelGunDurumu_;
    QWidget *icerik_ = nullptr;
    QVBoxLayout *icerikDuzeni_ = nullptr;
};

} // namespace tarvix
