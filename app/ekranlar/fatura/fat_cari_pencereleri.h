#pragma once

// Linking an invoice to a customer or supplier account: to one found by a search, or to a new
// supplier account made from a title and a tax number. The server links every invoice of the
// same tax number or title and keeps the rule, so both dialogs ask before they write.

#include "app/ekranlar/fatura/fat_fatura_duzenleyicisi.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"

#include <QList>
#include <QTimer>

#include <optional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class FatNot;

inline const QString kFatCariBagNotu = QStringLiteral(
    "Bu faturadaki VKN/ünvanla eşleşen TÜM gelen/giden faturalar bu cariye bağlanır ve eşleşme "
    "kuralı kaydedilir.");
inline const QString kFatCariEkleNotu =
    QStringLiteral("Yeni tedarikçi cari kartı oluşturulur (aynı VKN/ünvanlı cari varsa ona bağlanır).");

// The toast's second line: the account's name, and "<n> fatura bağlandı" when n is above 0.
QString fatCariBagAltMetni(const QString &ad, qint64 baglanan);

class FatCariBaglaPenceresi : public FatFaturaDuzenleyicisi<FatCariBagSonucu> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 350;

    // oneriSecili: the suggestion stands ticked (its tax number is the invoice's).
    FatCariBaglaPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, std::optional<FatAd> oneri,
                          bool oneriSecili, QWidget *ust = nullptr);

    DpxGirdi *arama() const { return arama_; }
    // The rows listed now: the suggestion first unless the last search returned it.
    QList<FatCariAday> listelenen() const;
    const std::optional<FatCariAday> &secili() const { return secili_; }
    bool araniyor() const { return araniyor_; }
    const QString &aramaHatasi() const { return aramaHatasi_; }
    int aramaSayisi() const { return aramaNo_; }
    // The grey line shown while nothing is listed ("" while something is).
    QString bosMetni() const;
    // Another account is chosen than the one the dialog opened with.
    bool kirli() const override;

    void aramaDegisti(const QString &metin);
    void sec(const FatCariAday &aday);
    QCoro::Task<> bagla();

protected:
    std::function<void()> eylem() override;
    void yenile() override;
    Bildirim basari(const FatYazmaSonucu<FatCariBagSonucu> &sonuc) const override;

private:
    QCoro::Task<> aramaYap(QString metin);
    void listeyiCiz();

    std::optional<FatCariAday> oneri_;
    std::optional<FatCariAday> secili_;
    qint64 ilkSecili_ = 0;
    // The name of the account sent: the toast's when the answer carries none.
    QString gonderilenAd_;
    QList<FatCariAday> adaylar_;
    int aramaNo_ = 0;
    bool araniyor_ = false;
    QString aramaHatasi_;
    QTimer zamanlayici_;
    DpxGirdi *arama_;
    QProgressBar *cubuk_;
    FatNot *aramaNotu_;
    QWidget *liste_;
    QVBoxLayout *listeDizi_;
    QLabel *bos_;
};

// The suggestion is offered first and stands ticked only when fatOneriSecilir(oneri, faturaVkn).
QCoro::Task<bool> fatCariBaglaPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                        std::optional<FatAd> oneri, QString faturaVkn);

class FatCariEkleBaglaPenceresi : public FatFaturaDuzenleyicisi<FatCariBagSonucu> {
    Q_OBJECT
public:
    FatCariEkleBaglaPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, qint64 oncekiCari,
                              QString unvan, QString vkn, QWidget *ust = nullptr);

    DpxGirdi *unvan() const { return unvan_; }
    DpxGirdi *vkn() const { return vkn_; }
    // The field errors shown, by key ("unvan", "vkn").
    QString alanHatasi(const QString &anahtar) const;
    bool kirli() const override;
    QCoro::Task<> kaydet();

protected:
    std::function<void()> eylem() override;
    Bildirim basari(const FatYazmaSonucu<FatCariBagSonucu> &sonuc) const override;
    // The field errors under their fields.
    void reddedildi(const FatHata &hata) override;

private:
    qint64 oncekiCari_;
    QString ilkUnvan_, ilkVkn_;
    // The title sent: the toast's name when the answer carries none.
    QString gonderilenUnvan_;
    DpxGirdi *unvan_;
    DpxGirdi *vkn_;
    QLabel *unvanHatasi_;
    QLabel *vknHatasi_;
};

QCoro::Task<bool> fatCariEkleBaglaPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo,
                                            qint64 oncekiCari, QString unvan, QString vkn);

} // namespace tarvix
