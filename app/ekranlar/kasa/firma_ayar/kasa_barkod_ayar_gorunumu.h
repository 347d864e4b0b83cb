#pragma once

#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_durumu.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayari.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_servisi.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QMap>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxGorselAlani;
class DpxOnayKutusu;
template <class T> class DpxSecici;

// The company's barcode-label settings: the sizes of four label styles, which are in use, the
// web address and the label logo, with a preview of the style last touched. The logo is
// uploaded or removed at once, apart from "Kaydet".
class KasaBarkodAyarGorunumu : public KasaAyarDurumu {
    Q_OBJECT
public:
    explicit KasaBarkodAyarGorunumu(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~KasaBarkodAyarGorunumu() override;

    const KasaBarkodAyari &ayar() const { return ayar_; }
    const QString &onizlenenStil() const { return onizlenen_; }
    bool logoIsleniyor() const { return logoIsleniyor_; }

    // Ignored while another logo operation runs.
    QCoro::Task<> logoYukle(YuklenecekGorsel gorsel);
    QCoro::Task<> logoKaldir();

Q_SIGNALS:
    void logoIslemiBitti();

protected:
    QWidget *formKur() override;
    QWidget *onizlemeKur() override;
    void doldur(const Json &ayarlar) override;
    Json degerler() const override;

private:
    void alanDegisti(const QString &anahtar, const QString &stil, const QString &metin);
    void logoDurumunuGoster();
    void onizlemeyiGuncelle();
    // An upload or a removal of the logo, alone at a time; its failure shows under hataBasligi.
    using LogoIslemi =
        std::function<QCoro::Task<KasaFirmaAyarServisi::LogoSonucu>(KasaFirmaAyarServisi &servis)>;
    QCoro::Task<> logoIsle(LogoIslemi islem, QString hataBasligi);

    KasaBarkodAyari ayar_;
    QString onizlenen_ = QStringLiteral("standart");
    bool logoIsleniyor_ = false;
    QMap<QString, DpxGirdi *> girdiler_;
    QMap<QString, DpxOnayKutusu *> aktifler_;
    DpxSecici<QString> *konum_ = nullptr;
    DpxGorselAlani *logoAlani_ = nullptr;
    QLabel *logoDurumu_ = nullptr;
    DpxDugme *logoKaldir_ = nullptr;
    QLabel *onizlemeBasligi_ = nullptr;
    QWidget *etiket_ = nullptr;
};

} // namespace tarvix
