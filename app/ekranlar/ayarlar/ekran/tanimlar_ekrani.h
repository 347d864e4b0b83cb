#pragma once

#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_onay.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tarvix {

class AyarlarIskelet;
class DpxDugme;
class DpxGirdi;
class Kapsayici;

// Asks a confirmation; the kit's dialog in the program, the test's answer in tests.
using TanimOnayi =
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar)>;

// One classification's card ("tanim-kart-<tip>"): its entries, adding one, renaming and deleting
// (an entry accounts use asks a second time and is deleted with "onay"). Each write marks its
// row (or the add button) busy while it runs; after a success both lists and the account form's
// options reload. The card keeps its fields, its renaming and its error while the list under it
// reloads.
class SiniflandirmaKarti : public QWidget {
    Q_OBJECT
public:
    SiniflandirmaKarti(CariSiniflandirmaKaynagi *kaynak, int tip, QList<CariSiniflandirma> liste,
                       bool duzenleyebilir, TanimOnayi onay, QWidget *ust = nullptr);

    void listeAyarla(QList<CariSiniflandirma> liste);
    int tip() const { return tip_; }
    const std::optional<QString> &hata() const { return hata_; }
    qint64 duzenlenen() const { return duzenlenen_; }
    qint64 mesgul() const { return mesgul_; }
    const QString &ekleKimligi() const { return ekleKimligi_.kimlik(); }
    bool ekleniyor() const { return ekleniyor_; }

    QCoro::Task<> ekle();
    void adlandirmayaBasla(qint64 id);
    void adlandirmayiBirak();
    QCoro::Task<> adlandir();
    QCoro::Task<> sil(qint64 id);

private:
    void ciz();
    QWidget *satir(const CariSiniflandirma &s);
    std::optional<CariSiniflandirma> bul(qint64 id) const;
    void yazildi();
    // After a rename or a delete: the row free again, then the failure on the card or the lists
    // told with the toast (basari, alt under it); drawn again either way.
    void yazimBitti(const std::exception_ptr &hata, const QString &basari, const QString &alt);

    CariSiniflandirmaKaynagi *kaynak_;
    int tip_;
    QList<CariSiniflandirma> liste_;
    bool duzenleyebilir_;
    TanimOnayi onay_;
    qint64 duzenlenen_ = 0;
    qint64 mesgul_ = 0;
    bool ekleniyor_ = false;
    std::optional<QString> hata_;
    QString yeniMetin_;
    QString duzenMetni_;
    // The add's request id: the same while the typed name stays, so a retry after an open
    // outcome cannot make a second entry.
    YazmaKimligi ekleKimligi_;

    class DpxKartBasligi *baslik_ = nullptr;
    DpxGirdi *yeni_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    QLabel *hataSatiri_ = nullptr;
    QVBoxLayout *satirlar_ = nullptr;
};

// The definitions page ("/ayarlar/tanimlar"): the two account classifications side by side from
// 900 points on, one under the other below, over the account module's source. Without the view
// right only the no-permission card (nothing asked for); without the account module a notice.
class TanimlarEkrani : public QWidget {
    Q_OBJECT
public:
    explicit TanimlarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~TanimlarEkrani() override;

    void onayAyarla(TanimOnayi onay) { onay_ = std::move(onay); }
    SiniflandirmaKarti *kart(int tip) const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void durumDegisti(const CariSiniflandirmaKaynagi::Durum &d);

    Kapsayici &oturum_;
    CariSiniflandirmaKaynagi *kaynak_;
    AyarlarIskelet *iskelet_;
    QWidget *kartlar_ = nullptr;
    QBoxLayout *kartDizisi_ = nullptr;
    QPointer<QWidget> durumKarti_;
    QPointer<SiniflandirmaKarti> kart1_;
    QPointer<SiniflandirmaKarti> kart2_;
    std::shared_ptr<void> izleme_;
    bool duzenleyebilir_ = false;
    TanimOnayi onay_;
};

} // namespace tarvix
