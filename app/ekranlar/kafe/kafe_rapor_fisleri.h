#pragma once

// The cafe register's reports as the till's receipt record: the interim X report of the open cash
// session, the Z report of a close and the reprint of a stored Z. A Z the server sent a receipt
// for prints that receipt.

#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QDateTime>

#include <optional>

namespace tarvix {

// Prints no Z number and no closing user: an X report closes nothing.
KasaFis kafeXFisi(const KafeKasaOzeti &ozet, const QString &yazdiran,
                  const QDateTime &simdi = QDateTime::currentDateTime());
KasaFis kafeZFisi(const KafeKapanisSonucu &sonuc, const std::optional<KafeKasaOturumu> &oturum,
                  const QString &kapatan, const QDateTime &simdi = QDateTime::currentDateTime());
KasaFis kafeZYenidenBasimFisi(const KafeZDetayi &detay,
                              const QDateTime &simdi = QDateTime::currentDateTime());

} // namespace tarvix
