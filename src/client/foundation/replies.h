// Replies shared by several endpoints. Field names are the wire's keys, irregular
// spellings included; a missing key reads as 0 or empty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/record_binding.h"

namespace client {

// Answer of password change, payout-detail changes, deposit and withdrawal requests.
struct ChangePassResponse {
  int status = 0;        // 1 = accepted
  float winamount = 0;   // win balance after the operation, where the endpoint sends it
  std::string message;   // text for the user
};
MATKA_JSON_FIELDS(ChangePassResponse, status, winamount, message)

// Answer of registration and password recovery.
struct ResponseData {
  int status = 0;
  std::string TokenOpt;  // one-time reference issued by "register.php"
  std::string message;
};
MATKA_JSON_FIELDS(ResponseData, status, TokenOpt, message)

// Element 0 of every sign-in reply; the source of the signed-in record.
struct AllResonseData {
  std::string vertoken;
  int status = 0;
  std::string userid;
  std::string name;
  std::string mobile;
  std::string image;
  std::string email;
  float wallet = 0;
  float UnclearWallet = 0;
  float betamount = 0;
  float winamoiunt = 0;
  int withlimit = 0;
  std::string marquee;
  float Depostielimit = 0;
  std::string promocode;
  std::int64_t whatapp = 0;  // the operator's chat number; twelve digits do not fit 32 bits
  std::string telegram;
  int friends = 0;
  std::string upiid;
  std::string holderupi;
  std::string account;
  std::string holderbank;
  std::string ifsccode;
  std::string bankname;
  std::string message;
  int start = 0;
  int end = 0;
};
MATKA_JSON_FIELDS(AllResonseData, vertoken, status, userid, name, mobile, image, email, wallet,
                  UnclearWallet, betamount, winamoiunt, withlimit, marquee, Depostielimit,
                  promocode, whatapp, telegram, friends, upiid, holderupi, account, holderbank,
                  ifsccode, bankname, message, start, end)

}  // namespace client
