#pragma once

// The rules behind the account detail's header, balance box and KPI strip, apart from the
// widgets so that they are tested alone: the risk row, the balance state, the addresses the
// contact chips open and the strip's layout.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace tarvix {

// How much of the risk limit the balance uses.
struct CariRisk {
    double limit = 0;
    int yuzde = 0; // 0 … 100
    bool asildi = false;
    bool gosterilir = false;

    static CariRisk hesapla(double bakiye, double limit);
    bool operator==(const CariRisk &) const = default;
};

// "alacak" (the account owes the company), "borc" (the company owes it) or "kapali"; amounts
// within 0.004 of zero, and no balance, are settled.
QString cariBakiyeDurumu(std::optional<double> bakiye);

// The number WhatsApp knows the telephone by: its digits without leading zeros, with "90" in
// front of a 10-digit national number; empty when no digit is left.
QString cariWhatsappNumarasi(const QString &telefon);
QUrl cariWhatsappAdresi(const QString &numara);
// The web map search for an address; the address is encoded as one value.
QUrl cariHaritaAdresi(const QString &adres);
// The text siteyiAc opens for a web site: as written when it names http or https (the scheme
// in any letter case), else with "https://" in front.
QString cariWebAdresi(const QString &site);

// The KPI strip: n = ⌊(w + 12) / 192⌋ columns, 1 … 5; each tile (w − (n − 1) × 12) / n wide.
int cariKpiSutunSayisi(int genislik);
double cariKpiGenisligi(int genislik);
// What is overdue: the server's figure when it sent one, else the sum of the overdue buckets.
double cariVadesiGecen(const CariYaslandirma &y);
bool cariGecikmeVar(const CariYaslandirma &y);

} // namespace tarvix
