#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxFormPenceresi;
template <class T> class DpxSecici;

// The Turkish dative after a spoken time: "'a" for 14:30 (otuz), "'e" for 14:00 (iki), "'ye" for
// 12:00 (iki… on iki → iki), "'a" for 00:00 (sıfır).
QString saatYonelme(int saat, int dakika);
// yyyy-MM-dd HH:mm of a local time, as the server takes a planned time.
QString zamanMetni(const QDateTime &zaman);

// The move window's values without a window: the start day and time from the post's, the
// two-minute rule, the minutes offered.
struct TasimaDegerleri {
    using Saat = std::function<QDateTime()>;

    std::optional<QDate> gun;
    int saat = 12;
    int dakika = 0;

    // The day of the post's time (today when it is not fixed and lies before today); the hour and
    // minute from "HH:mm" (12:00 without one), moved to the next full hour when that day is today
    // and the time is less than two minutes ahead (and the hour below 23).
    static TasimaDegerleri baslangic(const std::optional<QDateTime> &mevcut, bool gunSabit,
                                     const QString &saatMetni, const QDateTime &simdi);
    // 0, 5, … 55 and the start minute when it is none of them, ascending.
    static QList<int> dakikalar(int baslangicDakika);
    // The chosen time, or the error to show: "Gün seçin." without a day, the two-minute text when
    // it is earlier than now plus 120 s.
    std::optional<QDateTime> zaman() const;
    QString hata(const QDateTime &simdi) const;
};

// "Yeni yayın zamanı": the day (fixed, or picked through the program's date picker from today to
// a year on) and the hour and minute; "Devam" closes with the time once it is at least two minutes
// ahead. Dropping a chosen time asks first (the editor window's leave guard).
class TasimaPenceresi : public QWidget {
    Q_OBJECT
public:
    static inline const QString kGunSecin = QStringLiteral("Gün seçin.");
    static inline const QString kCokYakin =
        QStringLiteral("Seçilen zaman geçmişte ya da çok yakın. En az 2 dakika ileri bir saat seçin.");

    TasimaPenceresi(std::optional<QDateTime> mevcut, bool gunSabit, QString saatMetni,
                    TasimaDegerleri::Saat saat = {}, QWidget *ust = nullptr);

    const TasimaDegerleri &degerler() const { return d_; }
    QString hata() const { return hata_; }
    DpxSecici<int> *saatSecici() const { return saatSecici_; }
    DpxSecici<int> *dakikaSecici() const { return dakikaSecici_; }
    // Whether the user changed the start values (closing then asks first).
    bool degisti() const { return degisti_; }

    void gunAyarla(const QDate &gun);
    // "Devam": the time when it is accepted (the window then closes with it), else the error shown.
    std::optional<QDateTime> devam();
    QCoro::Task<> gunSec();

    // Opens the window as a dialog over baglam; the chosen time, or none.
    static QCoro::Task<std::optional<QDateTime>> sor(QWidget *baglam, std::optional<QDateTime> mevcut,
                                                     bool gunSabit, QString saatMetni,
                                                     TasimaDegerleri::Saat saat = {});

private:
    QDateTime simdi() const;
    void hataGoster(const QString &hata);
    void gunYaz();

    // The editor window the window opened in (sor), which ends with the time.
    QPointer<DpxFormPenceresi> pencere_;
    TasimaDegerleri::Saat saat_;
    TasimaDegerleri d_;
    TasimaDegerleri ilk_;
    bool gunSabit_;
    bool degisti_ = false;
    QString hata_;
    QLabel *gunKutusu_ = nullptr;
    DpxDugme *gunDugmesi_ = nullptr;
    DpxSecici<int> *saatSecici_ = nullptr;
    DpxSecici<int> *dakikaSecici_ = nullptr;
    QLabel *hataKutusu_ = nullptr;
};

} // namespace tarvix
