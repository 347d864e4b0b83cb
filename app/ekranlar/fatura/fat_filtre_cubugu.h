#pragma once

// The filter bar above the invoice lists. It shows the list's query as text boxes, pickers and
// date fields and hands every changed copy back; the query it is given is the truth, and a query
// changed from outside shows in it (a box being typed in is never overwritten). Typed text applies
// 400 ms after the last key, or at once on Enter; pickers apply at once.

#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/kit/dpx_secici.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class FinTarihKutusu;

class FatFiltreCubugu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYazmaBeklemesiMs = 400;

    FatFiltreCubugu(FatListeSorgusu sorgu, std::function<void(const FatListeSorgusu &)> onFiltre,
                    QWidget *ust = nullptr);
    ~FatFiltreCubugu() override;

    // The list's current inputs; the bar follows them. bugun: the day the list's period counts
    // from, so that the period's dates say what the list asked for.
    void ayarla(const FatListeSorgusu &sorgu, const std::optional<FatSecenekler> &secenekler, bool sinirli,
                const QString &cariEtiketi, const QDate &bugun = QDate::currentDate());

    void aramayaOdaklan();
    DpxGirdi *arama() const { return q_; }
    DpxGirdi *faturaNo() const { return no_; }
    DpxGirdi *vkn() const { return vkn_; }
    bool gelismisAcik() const { return gelismis_; }
    bool yaziliyor() const;

    // The items of a picker: the all item, the options, and the query's value when no option has
    // it.
    static QList<DpxSecenek<QString>> secenekleri(const QList<FatKodEtiket> &secenekler, const QString &hepsi,
                                                  const QString &deger);
    // year-month-day as day.month.year; anything else as it is.
    static QString gunAyYil(const QString &metin);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void kur();
    void guncelle();
    void uygula(const FatListeSorgusu &yeni);
    void metinleriUygula();
    void metinDegisti();
    void temizle();

    FatListeSorgusu sorgu_;
    QDate bugun_ = QDate::currentDate();
    std::optional<FatSecenekler> secenekler_;
    bool sinirli_ = false;
    QString cariEtiketi_;
    bool gelismis_ = false;
    std::function<void(const FatListeSorgusu &)> onFiltre_;
    QTimer *zamanlayici_;

    DpxDugme *cari_ = nullptr;
    DpxGirdi *q_ = nullptr, *no_ = nullptr, *vkn_ = nullptr;
    DpxSecici<QString> *tip_ = nullptr, *senaryo_ = nullptr, *durum_ = nullptr, *onay_ = nullptr,
                       *kaynak_ = nullptr, *donem_ = nullptr, *siralama_ = nullptr;
    FinTarihKutusu *faturaBas_ = nullptr, *faturaBit_ = nullptr, *olusturmaBas_ = nullptr,
                   *olusturmaBit_ = nullptr;
    QLabel *aralik_ = nullptr, *sinirliNot_ = nullptr, *cariNot_ = nullptr;
    DpxDugme *gelismisDugme_ = nullptr, *temizle_ = nullptr;
    QWidget *ustSatir_ = nullptr, *gelismisSatir_ = nullptr;
};

} // namespace tarvix
